/*
 * Turns play and stop calls into sounds on the scene's AudioSystem and keeps a tally of what still
 * sounds. Starting a sound adds to the tally; ChannelEnded alone takes away from it, called back
 * by the system both when a sound is stopped and when it runs out. Stopping must therefore go
 * through the system, or the two would disagree.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

static_assert(AudioBackend::kChannels <= 32, "AudioSource keeps its channels in 32 bits");

AudioSystem* AudioSource::audio() const {
    return scene().System<AudioSystem>();
}

bool AudioSource::CanPlay(const char* what) {
    if (isActiveAndEnabled()) return true;
    if (!warned_)
        scene().log().Error(std::string("sound: ") + what + " on the switched-off audio source of \"" +
                            gameObject().name() + "\" plays nothing (said once per source)");
    warned_ = true;
    return false;
}

void AudioSource::Play() {
    AudioSystem* system = audio();
    if (!system || !CanPlay("Play")) return;
    // Comes before the null check, so Play without a clip still silences the old one. It also
    // frees the channel, so a restart finds room on a full mixer.
    system->StopChannel(mainChannel_);
    if (!clip) return;
    int channel = system->Start(*this, *clip, 1, true);
    if (channel < 0) return;
    mainChannel_ = channel;
    playing_ |= 1u << channel;
}

void AudioSource::Stop() {
    AudioSystem* system = audio();
    if (!system) return;
    // StopChannel calls back into ChannelEnded, which clears the bit during the loop: with
    // channels 0 and 2 set, playing_ goes 5, 4, 0 and the loop ends after c = 2.
    for (int c = 0; playing_ != 0 && c < AudioBackend::kChannels; ++c)
        if (playing_ & (1u << c)) system->StopChannel(c);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    AudioSystem* system = audio();
    if (!system || !oneShot || !CanPlay("PlayOneShot")) return;
    int channel = system->Start(*this, *oneShot, volumeScale, false);
    if (channel < 0) return;
    ++oneShots_;
    playing_ |= 1u << channel;
}

double AudioSource::time() const {
    AudioSystem* system = audio();
    return system && mainChannel_ >= 0 ? system->ChannelTime(mainChannel_) : 0;
}

void AudioSource::ChannelEnded(int channel, bool main) {
    playing_ &= ~(1u << channel);
    if (main)
        mainChannel_ = -1;
    else
        --oneShots_;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
