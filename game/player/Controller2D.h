#pragma once

#include "engine/core/Ref.h"
#include "game/player/CollisionInfo.h"
#include "game/player/RaycastController.h"

namespace game {

class Jumper;

/// Moves its box by a wanted displacement and corrects it so the box stops short of ground,
/// walls and ceilings, climbs slopes up to maxClimbAngle, follows slopes down up to
/// maxDescendAngle, passes one-way platforms from below and notes the springboard it lands on.
class Controller2D : public RaycastController {
public:
    CollisionInfo collisions;
    /// Degrees.
    float maxClimbAngle = 80;
    float maxDescendAngle = 75;
    /// The springboard last landed on; kept for the life of the object.
    engine::Ref<Jumper> jumper;

    void Start() override;
    /// Moves by `velocity` (world units for this frame); `standingOnPlatform` counts as ground.
    void Move(engine::Vector3 velocity, bool standingOnPlatform = false);

    static void Register(engine::Registry& registry);

private:
    void DescendSlope(engine::Vector3& velocity);
    void HorizontalCollisions(engine::Vector3& velocity);
    void VerticalCollisions(engine::Vector3& velocity);
    void ClimbSlope(engine::Vector3& velocity, float slopeAngle);
};

}  // namespace game
