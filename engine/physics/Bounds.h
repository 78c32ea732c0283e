#pragma once
#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned box in world units: a centre and half-sizes. Colliders report their world
/// bounds this way; z is the object's depth and has no extent.
struct Bounds {
    Vector3 center;
    /// Half of the size on each axis.
    Vector3 extents;

    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2.0f; }
    /// Whether a point lies inside or on the box (z is not looked at).
    constexpr bool Contains(Vector2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y;
    }
    static constexpr Bounds FromMinMax(Vector2 lo, Vector2 hi, float z = 0) {
        return {Vector3((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, z),
                Vector3((hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f, 0)};
    }
};

}  // namespace engine
