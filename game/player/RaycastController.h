#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Ref.h"
#include "game/player/RaycastOrigins.h"

namespace engine {
class BoxCollider2D;
class PhysicsWorld;
class Registry;
class GameObject;
}  // namespace engine

namespace game {

/// A box that moves itself by casting short rays from its edges: the base of the hero's
/// Controller2D and of moving platforms. It keeps the ray counts, their spacing and the
/// corners the rays start from.
class RaycastController : public engine::Component {
public:
    /// Rays start this far inside the box, and the box stops this far short of a hit.
    static constexpr float skinWidth = 0.015f;

    engine::LayerMask collisionMask;
    int32_t horizontalRayCount = 4;
    int32_t verticalRayCount = 4;
    float horizontalRaySpacing = 0;
    float verticalRaySpacing = 0;
    engine::Ref<engine::BoxCollider2D> collider;
    RaycastOrigins raycastOrigins;

    void Start() override;

    /// Raises ray counts below 2 to 2 and spreads the rays over the shrunk bounds.
    void CalculateRaySpacing();
    /// Refreshes the four corners from the collider's current bounds.
    void UpdateRaycastOrigins();

    static void Register(engine::Registry& registry);

protected:
    /// The nearest hit of one ray against the collision mask.
    struct Hit {
        bool hit = false;
        float distance = 0;
        engine::Vector2 normal;
        engine::GameObject* object = nullptr;
        explicit operator bool() const { return hit; }
    };
    Hit Cast(engine::Vector2 origin, engine::Vector2 direction, float length) const;
    /// The same against another mask (a platform looks for its passengers, not for ground).
    Hit Cast(engine::Vector2 origin, engine::Vector2 direction, float length, uint32_t mask) const;

    /// The collider's world bounds shrunk by skinWidth on every side: min and max corners.
    void ShrunkBounds(engine::Vector2& min, engine::Vector2& max) const;
    engine::PhysicsWorld* world_ = nullptr;
};

}  // namespace game
