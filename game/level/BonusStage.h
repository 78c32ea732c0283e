#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class Registry;
}  // namespace engine

namespace game {

class MovingPlatform;
class SaveManager;

/// The bonus stage's course: the hero rides the starting platform for 1.45 s, then it lets
/// him go (it stops, is no longer solid and drifts up) and the ground comes on. Once the hero
/// has fallen more than 1.5 units below the camera, the score is saved and, 1.5 s later, the
/// level named by the save record's stage and level loads again.
class BonusStage : public engine::Component {
public:
    /// The starting platform, with a MovingPlatform and a box collider.
    engine::ObjectRef platform;
    /// The platform has let the hero go.
    bool releasePlatform = false;
    /// The scene's save holder, on "Canvas".
    engine::Ref<SaveManager> save;
    /// The way back to the level has begun.
    bool exitBonusStage = false;
    /// The hero (tagged "Player"), found at start.
    engine::ObjectRef player;
    /// The main camera's object, found at start.
    engine::ObjectRef cam;
    /// The platform's moving behaviour, taken at start.
    engine::Ref<MovingPlatform> movingPlatform;
    /// The ground that takes over from the platform; off until the release.
    engine::Ref<engine::BoxCollider2D> groundCollider;

    void Start() override;
    void Update() override;

    /// Seconds the platform carries the hero.
    static constexpr float kCarryTime = 1.45f;
    /// Units per second the released platform rises.
    static constexpr float kRiseSpeed = 0.8f;
    /// How far below the camera the hero must fall to leave, units.
    static constexpr float kExitDepth = 1.5f;
    /// Seconds from the fall below the camera to the level's load.
    static constexpr float kExitDelay = 1.5f;

    static void Register(engine::Registry& registry);

private:
    engine::Routine ReleasePlatform();
    engine::Routine ExitStage();
};

}  // namespace game
