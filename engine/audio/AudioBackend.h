#pragma once
#include <string>

namespace engine {

struct AudioClip;

/// Where sound goes: the sound card through SDL_mixer, or nowhere (headless). The audio
/// system decides what plays, for how long and how loud; a backend only mirrors it on
/// numbered mixer channels. The rules therefore hold the same with and without a sound card.
class AudioBackend {
public:
    /// Mixer channels: at most this many sounds play at once.
    static constexpr int kChannels = 32;

    virtual ~AudioBackend() = default;
    /// Decodes a clip for playing (clip.native); false with `error` naming the file.
    virtual bool Prepare(AudioClip& clip, std::string& error) = 0;
    /// Starts `clip` on `channel` (0 to kChannels − 1) from its beginning. `volume` is what
    /// reaches the speaker, 0 to 1 (source volume × listener volume); `loop` repeats it.
    virtual void Start(int channel, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    /// Changes the volume (0 to 1) of a sounding channel.
    virtual void SetVolume(int channel, float volume) = 0;
    /// Holds every channel, including those started while held, or lets them go on.
    virtual void SetHeld(bool held) = 0;
    /// Opens the sound device of a backend made closed. The app does this just after its
    /// first frame, so setting up sound does not hold up the first picture; until then the
    /// backend is silent. Nothing for a backend that is open already or has no device.
    virtual void Open() {}
};

}  // namespace engine
