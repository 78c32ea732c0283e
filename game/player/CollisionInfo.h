#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace game {

/// What the last move of a Controller2D touched.
struct CollisionInfo {
    bool above = false, below = false;
    bool left = false, right = false;
    /// +1 or -1: direction of the last move with a horizontal part; sideways rays go this way.
    int32_t faceDir = 1;
    bool climbingSlope = false;
    bool descendingSlope = false;
    /// Degrees; 0 when no slope was climbed or descended.
    float slopeAngle = 0, slopeAngleOld = 0;
    /// The displacement as the last move asked for it, before any correction.
    engine::Vector3 velocityOld{};

    void Reset() {
        above = below = false;
        left = right = false;
        climbingSlope = descendingSlope = false;
        slopeAngleOld = slopeAngle;
        slopeAngle = 0;
    }
};

}  // namespace game
