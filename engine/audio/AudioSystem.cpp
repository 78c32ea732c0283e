#include "engine/audio/AudioSystem.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {

// A sound whose end falls within this much of the frame's end counts as ended: sums of
// frame times carry rounding, and a clip must not sound one frame longer for it.
static constexpr double kEndTolerance = 1e-6;

AudioSystem::AudioSystem(Scene& scene, std::shared_ptr<AudioBackend> backend)
    : scene_(scene), backend_(std::move(backend)) {}

AudioSystem::~AudioSystem() {
    // The scene's objects are gone by now (their sources stopped as they went); only the
    // mixer may still hold something.
    for (int c = 0; c < AudioBackend::kChannels; ++c)
        if (voices_[size_t(c)].owner) backend_->Stop(c);
}

void AudioSystem::SetVolume(float volume) {
    volume_ = math::Clamp01(std::isnan(volume) ? 0.0f : volume);
    Sync();
}

void AudioSystem::SetMusicVolume(float volume) {
    musicVolume_ = math::Clamp01(std::isnan(volume) ? 0.0f : volume);
    Sync();
}

void AudioSystem::SetEffectsVolume(float volume) {
    effectsVolume_ = math::Clamp01(std::isnan(volume) ? 0.0f : volume);
    Sync();
}

// Callers may say the same every frame (the pause control does); only a change needs the
// channels brought in line now, the end of the frame syncs the rest.
void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    Sync();
}

int AudioSystem::playingCount() const {
    int n = 0;
    for (const Voice& v : voices_) n += v.owner != nullptr;
    return n;
}

float AudioSystem::Loudness(const Voice& v) const {
    float gain = v.owner->music ? musicVolume_ : effectsVolume_;
    return math::Clamp01(v.owner->volume * v.scale) * gain * volume_;
}

int AudioSystem::Start(AudioSource& source, const AudioClip& clip, float volumeScale, bool main) {
    if (clip.length <= 0) return -1;
    int channel = -1;
    for (int c = 0; c < AudioBackend::kChannels && channel < 0; ++c)
        if (!voices_[size_t(c)].owner) channel = c;
    if (channel < 0) {
        if (!warnedFull_)
            scene_.log().Error("sound: all " + std::to_string(AudioBackend::kChannels) +
                               " channels are busy; \"" + clip.name + "\" on \"" +
                               source.gameObject().name() + "\" is dropped (said once)");
        warnedFull_ = true;
        return -1;
    }
    Voice& v = voices_[size_t(channel)];
    v = Voice{&source, &clip, 0, volumeScale, 0, main, main && source.loop};
    v.sent = Loudness(v);
    backend_->Start(channel, clip, v.sent, v.loop);
    return channel;
}

void AudioSystem::StopChannel(int channel) {
    if (channel >= 0 && channel < AudioBackend::kChannels && voices_[size_t(channel)].owner) Finish(channel);
}

double AudioSystem::ChannelTime(int channel) const {
    if (channel < 0 || channel >= AudioBackend::kChannels) return 0;
    return voices_[size_t(channel)].elapsed;
}

void AudioSystem::Finish(int channel) {
    Voice& v = voices_[size_t(channel)];
    AudioSource* owner = v.owner;
    bool main = v.main;
    v = Voice{};
    backend_->Stop(channel);
    owner->ChannelEnded(channel, main);
}

void AudioSystem::OnInput() {
    double dt = scene_.time().deltaTime;
    if (paused_ || dt <= 0) return;
    for (int c = 0; c < AudioBackend::kChannels; ++c) {
        Voice& v = voices_[size_t(c)];
        if (!v.owner) continue;
        v.elapsed += dt;
        if (v.elapsed + kEndTolerance < v.clip->length) continue;
        if (v.loop)
            v.elapsed = std::fmod(v.elapsed, v.clip->length);
        else
            Finish(c);
    }
}

void AudioSystem::OnEndOfFrame() {
    Sync();
}

void AudioSystem::Sync() {
    bool held = paused_ || scene_.time().timeScale <= 0 || scene_.time().outsideHolds > 0;
    if (held != held_) {
        held_ = held;
        backend_->SetHeld(held);
    }
    for (int c = 0; c < AudioBackend::kChannels; ++c) {
        Voice& v = voices_[size_t(c)];
        if (!v.owner) continue;
        float loudness = Loudness(v);
        if (loudness != v.sent) {
            v.sent = loudness;
            backend_->SetVolume(c, loudness);
        }
    }
}

}  // namespace engine
