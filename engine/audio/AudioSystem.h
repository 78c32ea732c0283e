#pragma once
#include <array>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class Scene;
class AudioSource;
struct AudioClip;

/// The scene's sound: which clips play on which mixer channel, for how long, how loud, and
/// the listener's global volume and pause. Behaviours reach it through the scene
/// (`scene.System<AudioSystem>()`, or the AudioListener helpers), never through a global.
///
/// Sound runs on game time: a clip plays for exactly its length of scaled time, so at a
/// time scale of 0, or while the listener is paused, every sound holds where it is and
/// "is playing" stays as it was. The backend (sound card or headless record) only mirrors
/// these decisions, so the headless engine keeps the same rules and clip lengths.
class AudioSystem final : public SceneSystem {
public:
    AudioSystem(Scene& scene, std::shared_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    // --- The listener. ---
    /// Global volume, 0 (silence) to 1; multiplies every sound. Lasts as long as the scene
    /// object does, which is the whole process: a scene load keeps it.
    float volume() const { return volume_; }
    /// Clamped to 0 to 1; reaches the mixer at once.
    void SetVolume(float volume);
    /// The player's own loudness of music and of effects, 0 to 1, beside the global volume
    /// (which a mute sets to 0 or 1 and leaves these alone): a music source sounds at
    /// its volume × the music gain × the global volume, any other at the effects gain.
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    /// While paused no sound advances or is heard; sounds started meanwhile wait too.
    bool paused() const { return paused_; }
    void SetPaused(bool paused);

    /// Where the sound goes (tests read the headless record through it).
    AudioBackend& backend() { return *backend_; }
    /// Sounds playing now (held ones included).
    int playingCount() const;

    // --- Used by AudioSource. ---
    /// Starts `clip` for `source` on a free channel; `main` for the source's own clip (Play),
    /// false for a one-shot. `volumeScale` multiplies the source's volume. Returns the
    /// channel, or −1 when the clip is empty or every channel is busy.
    int Start(AudioSource& source, const AudioClip& clip, float volumeScale, bool main);
    /// Stops one channel; nothing when it is already silent.
    void StopChannel(int channel);
    /// Seconds of game time the channel's clip has played (within the current loop).
    double ChannelTime(int channel) const;

    /// Advances every sound by the frame's game time; those that have run out end here, so
    /// "is playing" is true in exactly the frames their clip lasts.
    void OnInput() override;
    /// Brings volumes, loops and the hold up to date with what this frame's code set.
    void OnEndOfFrame() override;
    /// Right after the input, before the widgets' handlers start new sounds.
    int Order() const override { return -90; }

private:
    struct Voice {
        AudioSource* owner = nullptr;  // null: the channel is free
        const AudioClip* clip = nullptr;
        double elapsed = 0;
        float scale = 1;
        float sent = -1;  // volume last sent to the mixer
        bool main = false;
        bool loop = false;
    };
    void Finish(int channel);
    void Sync();
    float Loudness(const Voice& voice) const;

    Scene& scene_;
    std::shared_ptr<AudioBackend> backend_;
    std::array<Voice, AudioBackend::kChannels> voices_{};
    float volume_ = 1;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool paused_ = false;
    bool held_ = false;
    bool warnedFull_ = false;
};

}  // namespace engine
