/*
 * Keeps two loudness gains in the scene's settings and hands them to its audio system. Values are
 * clamped both when stored and when read back, and a setter stores before it calls Apply, because
 * Apply takes its gains from the settings.
 */
#include "game/scenes/SoundVolumes.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"

namespace game {

namespace {

constexpr const char* kMusicKey = "musicVolume";
constexpr const char* kEffectsKey = "effectsVolume";

// A settings file edited by hand may hold anything: out of range clamps, not a number is
// full loudness, as never set.
float Gain(float value) {
    // Both comparisons below are false for NaN, so without this test it would be returned
    // unclamped.
    if (std::isnan(value)) return 1;
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

float Stored(const engine::Settings& settings, const char* key) {
    return settings.HasKey(key) ? Gain(settings.GetFloat(key)) : 1.0f;
}

}  // namespace

float SoundVolumes::Music(const engine::Settings& settings) {
    return Stored(settings, kMusicKey);
}

float SoundVolumes::Effects(const engine::Settings& settings) {
    return Stored(settings, kEffectsKey);
}

void SoundVolumes::Apply(engine::Scene& scene) {
    // In a scene without an audio system the gains are still stored, just not sounded.
    if (auto* audio = scene.System<engine::AudioSystem>()) {
        audio->SetMusicVolume(Music(scene.settings()));
        audio->SetEffectsVolume(Effects(scene.settings()));
    }
}

void SoundVolumes::SetMusic(engine::Scene& scene, float volume) {
    scene.settings().SetFloat(kMusicKey, Gain(volume));
    Apply(scene);
}

void SoundVolumes::SetEffects(engine::Scene& scene, float volume) {
    scene.settings().SetFloat(kEffectsKey, Gain(volume));
    Apply(scene);
}

}  // namespace game
