#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Transform;

/// The result of a ray cast: empty (false) on a miss.
struct RaycastHit2D {
    /// The collider hit, or null for a miss.
    Collider2D* collider = nullptr;
    /// World point where the ray met the collider (the origin when it started inside).
    Vector2 point;
    /// Unit surface normal at the point; the reverse of the ray's direction when it started
    /// inside the collider.
    Vector2 normal;
    /// World units from the origin to the point; 0 when the origin lies inside the collider.
    float distance = 0;
    /// distance divided by the ray's length.
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    GameObject& gameObject() const;
    Transform& transform() const;
};

}  // namespace engine
