#pragma once
#include <array>
#include <cstdint>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// The backend of tests, tools and `--headless` runs: no sound card, only a record of
/// what each mixer channel would be doing, so a test can read what reaches the speaker.
class HeadlessAudio final : public AudioBackend {
public:
    /// One mixer channel as the sound card would have it.
    struct Channel {
        const AudioClip* clip = nullptr;  // null while silent
        float volume = 0;                 // 0 to 1, as sent to the mixer
        bool loop = false;
        uint32_t starts = 0;  // times a sound was started on it
    };

    bool Prepare(AudioClip& clip, std::string& error) override;
    void Start(int channel, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    void SetHeld(bool held) override { held_ = held; }

    const Channel& channel(int index) const { return channels_[size_t(index)]; }
    /// Channels with a sound on them (held or not).
    int sounding() const;
    /// True while every channel is held (the listener's pause, a stopped game clock).
    bool held() const { return held_; }

private:
    std::array<Channel, kChannels> channels_{};
    bool held_ = false;
};

}  // namespace engine
