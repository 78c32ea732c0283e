/*
 * Forwards volume and pause to the scene's AudioSystem and keeps no state of its own. The system
 * is looked up again on each call, so a null result falls back to the defaults or does nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"

namespace engine {

float AudioListener::volume(const Scene& scene) {
    const AudioSystem* audio = scene.System<AudioSystem>();
    return audio ? audio->volume() : 1.0f;
}

void AudioListener::SetVolume(Scene& scene, float volume) {
    if (AudioSystem* audio = scene.System<AudioSystem>()) audio->SetVolume(volume);
}

bool AudioListener::paused(const Scene& scene) {
    const AudioSystem* audio = scene.System<AudioSystem>();
    return audio && audio->paused();
}

void AudioListener::SetPaused(Scene& scene, bool paused) {
    if (AudioSystem* audio = scene.System<AudioSystem>()) audio->SetPaused(paused);
}

}  // namespace engine
