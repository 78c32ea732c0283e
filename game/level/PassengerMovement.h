#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

/// One passenger's move in one frame of a moving platform.
struct PassengerMovement {
    /// The passenger's object (the one whose transform is moved).
    engine::ObjectRef transform;
    /// Displacement to give the passenger, world units; z is always 0.
    engine::Vector3 velocity;
    /// The passenger stands on the platform: its controller then reports ground below.
    bool standingOnPlatform = false;
    /// Moved before the platform (pushed or lifted) rather than after it (carried).
    bool moveBeforePlatform = false;

    PassengerMovement() = default;
    PassengerMovement(engine::ObjectRef transform_, engine::Vector3 velocity_, bool standingOnPlatform_,
                      bool moveBeforePlatform_)
        : transform(transform_),
          velocity(velocity_),
          standingOnPlatform(standingOnPlatform_),
          moveBeforePlatform(moveBeforePlatform_) {}
};

}  // namespace game
