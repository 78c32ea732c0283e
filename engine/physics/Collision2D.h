#pragma once
#include <array>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

/// One point where two solid colliders touch, in world units.
struct ContactPoint2D {
    Vector2 point;
    /// Unit normal pointing from the other collider towards the receiver's collider (the way
    /// the receiver is pushed): (0, 1) for a body resting on flat ground.
    Vector2 normal;
    /// Signed gap between the surfaces at this point (negative when they overlap).
    float separation = 0;
};

/// What a behaviour learns when a solid contact of its object begins or ends. Filled from the
/// receiver's point of view: `collider` is the other object's collider.
struct Collision2D {
    /// The other side's collider.
    Collider2D* collider = nullptr;
    /// The receiver's own collider that takes part.
    Collider2D* ownCollider = nullptr;
    /// The rigid body the other collider moves with, or null.
    Rigidbody2D* rigidbody = nullptr;
    /// Velocity of the other side relative to the receiver when the contact began, units/s.
    Vector2 relativeVelocity;
    /// Number of valid entries of `contacts` (0 when the contact ends).
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    /// The other side's object and transform.
    GameObject& gameObject() const;
    Transform& transform() const;
    ContactPoint2D GetContact(int index) const { return contacts[size_t(index)]; }
};

}  // namespace engine
