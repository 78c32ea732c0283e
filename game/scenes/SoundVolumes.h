#pragma once

namespace engine {
class Scene;
class Settings;
}  // namespace engine

namespace game {

/// The player's loudness of music and of effects, kept in the stored settings as
/// "musicVolume" and "effectsVolume" (0 to 1; never set reads as 1, full loudness). They are
/// gains of their own beside the global volume, so the mute of the pause screen (0 or 1)
/// leaves them alone. The title menu, the settings screen and each level apply them as
/// they start; the sound system keeps them for the rest of the process.
class SoundVolumes {
public:
    static float Music(const engine::Settings& settings);
    static float Effects(const engine::Settings& settings);
    /// Hands the stored gains to the scene's sound.
    static void Apply(engine::Scene& scene);
    /// Stores a gain (clamped to 0 to 1) and sounds at it at once.
    static void SetMusic(engine::Scene& scene, float volume);
    static void SetEffects(engine::Scene& scene, float volume);
};

}  // namespace game
