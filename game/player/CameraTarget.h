#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {
class Registry;
class PhysicsWorld;
}  // namespace engine

namespace game {

/// The object the camera rig follows. It moves only forward: to the hero's x while he is
/// level with it or ahead, at a fixed height above the "SelfCollision" ground below it, so
/// jumps do not shake the view. It also keeps a wall at the screen's left edge, so the hero
/// cannot walk back out of view.
class CameraTarget : public engine::Component {
public:
    engine::ObjectRef player;
    /// The wall kept at the screen's left edge.
    engine::ObjectRef cameraCollider;
    /// Height above the ground below, measured at start-up (0 without ground), units.
    float startHitDistance = 0;

    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

    /// How far below it the ground is looked for, units.
    static constexpr float kProbeLength = 2;

private:
    struct Probe {
        bool hit = false;
        float distance = 0;
        float pointY = 0;
    };
    Probe ProbeDown(float x, float y) const;
    engine::PhysicsWorld* world_ = nullptr;
    uint32_t groundMask_ = 0;
    engine::Scene::Tag mainCamera_;  // the camera is asked for each frame
};

}  // namespace game
