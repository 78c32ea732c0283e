#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Registry;
}  // namespace engine

namespace game {

/// The boss-theme zone, on an object named "BossThemeManager" with its own audio source (the
/// boss music). It watches the 10 units straight above it; the first time the hero is there
/// the level music stops, the boss theme starts, the vitality meter stops draining, the meter,
/// lives and score displays are hidden and a clinging eggplant lets go. The boss theme stops
/// at the hero's death; the boss's defeat removes the whole object.
class BossThemeManager : public engine::Component {
public:
    /// The level's music object (empty: the object named "SoundManager").
    engine::ObjectRef soundManager;
    /// Its own audio source, the boss theme; looked up when it starts.
    engine::Ref<engine::AudioSource> source;
    /// The boss theme has been started.
    bool enableSource = false;

    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

    /// How far above it the hero is felt, units.
    static constexpr float kReach = 10;

private:
    void EnterFight();
    uint32_t playerMask_ = 0;
};

}  // namespace game
