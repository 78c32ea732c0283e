#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Log;

/// The sound card through SDL_mixer: one mixer channel per playing sound. Without a usable
/// sound device it says so once in the log and stays silent; the game's sound rules run on
/// regardless, since they live in the audio system, not here.
class MixerAudio final : public AudioBackend, public std::enable_shared_from_this<MixerAudio> {
public:
    /// With `openNow` false the device waits for Open(); clips prepared meanwhile are decoded
    /// then.
    explicit MixerAudio(Log& log, bool openNow = true);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    /// Readies a clip: a short effect (WAV) is decoded whole into memory, music (OGG) is
    /// opened to be decoded from its file while it plays (SDL_mixer's music stream, one at a
    /// time). Either keeps the device open until it is freed, so clips may outlive the audio
    /// system.
    bool Prepare(AudioClip& clip, std::string& error) override;
    void Start(int channel, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    void SetHeld(bool held) override;
    void Open() override;

    /// False when no sound device could be opened.
    bool open() const { return open_; }

private:
    bool Decode(AudioClip& clip, std::string& error);
    /// Gives the clip what the mixer made of it (`native`, freed by `free` when the last
    /// holder lets go), or says that the mixer could not `verb` it.
    template <class T>
    bool Hold(AudioClip& clip, T* native, void (*free)(T*), const char* verb, std::string& error);
    /// True for clips played from their file as they sound (music) instead of decoded whole.
    static bool Streams(const AudioClip& clip);
    void StopMusic();
    Log& log_;
    bool tried_ = false;
    bool waiting_ = false;              // made closed, Open not called yet
    std::vector<AudioClip*> toDecode_;  // clips prepared while waiting
    bool open_ = false;
    bool held_ = false;
    int musicChannel_ = -1;  // the channel whose clip has the music stream, -1 none
};

}  // namespace engine
