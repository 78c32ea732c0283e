#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Registry;
class Settings;
}  // namespace engine

namespace game {

/// The assist game speed of a level: placed in each level scene, it runs the level at the
/// speed the player chose on the settings screen (100, 80 or 60 percent). Pausing still
/// stops time; once the game runs again the chosen speed is back within the same frame.
/// Menus, the intro card and the tally set their own full speed.
class AssistSpeed : public engine::Component {
public:
    void Awake() override;
    /// After every Update, so the speed holds over whatever the pause control set.
    void LateUpdate() override;

    /// The stored choice, as a time scale (1, 0.8 or 0.6).
    static float StoredTimeScale(const engine::Settings& settings);
    /// The stored choice in percent; 100 for an absent or unknown value.
    static int32_t StoredPercent(const engine::Settings& settings);
    /// The choice after `percent`: 100, 80, 60, then 100 again.
    static int32_t Next(int32_t percent);

    static void Register(engine::Registry& registry);

private:
    float timeScale_ = 1;
};

}  // namespace game
