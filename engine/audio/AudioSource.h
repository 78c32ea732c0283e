#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

struct AudioClip;
class AudioSystem;

/// A sound emitter on a scene object: its own clip (Play, Stop, looping) and any number of
/// one-shot clips on top (PlayOneShot), all at the source's volume. Switching the source
/// off, or deactivating or destroying its object, stops everything it plays; with
/// `playOnEnable` switching it on starts its clip, which is how music changes are made.
class AudioSource final : public Component {
public:
    /// The clip Play starts; null plays nothing.
    const AudioClip* clip = nullptr;
    /// Play repeats the clip until stopped; taken when Play starts it.
    bool loop = false;
    /// 0 to 1; changes reach the mixer by the end of the frame.
    float volume = 1;
    /// Play when switched on ("play on awake"): each time the source becomes enabled and
    /// active, including when its scene loads, it starts its clip.
    bool playOnEnable = false;
    /// This source plays music: the music gain applies to it, and the effects gain to all
    /// other sources (AudioSystem::SetMusicVolume, SetEffectsVolume).
    bool music = false;

    /// Starts `clip` from its beginning (restarting it when it already plays). A source
    /// that is switched off plays nothing (said once in the log).
    void Play();
    /// Stops the clip and every one-shot of this source.
    void Stop();
    /// Plays `oneShot` once on top of whatever this source plays; several may overlap.
    /// `volumeScale` multiplies the source's volume.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    /// True while the source's clip or any of its one-shots still sounds, in game time:
    /// for exactly the clip's length after Play (paused time not counted), for ever when
    /// looping, until Stop or until the source is switched off.
    bool isPlaying() const { return mainChannel_ >= 0 || oneShots_ > 0; }
    /// Seconds of game time into the clip started by Play (0 when it does not play).
    double time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    AudioSystem* audio() const;
    bool CanPlay(const char* what);
    /// The audio system's report that a channel of this source fell silent.
    void ChannelEnded(int channel, bool main);

    int mainChannel_ = -1;
    int32_t oneShots_ = 0;
    uint32_t playing_ = 0;  // bit per mixer channel this source sounds on
    bool warned_ = false;
};

}  // namespace engine
