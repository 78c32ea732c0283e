/*
 * Works out where a box's rays start, how far apart they lie and what a single ray meets. Start
 * comes first: it finds the collider and the physics world, then sets the spacing. Corners are not
 * refreshed automatically, so UpdateRaycastOrigins has to be called after the box moves and before
 * rays are cast from them. Spacing and corners both come from ShrunkBounds, which keeps them in
 * step.
 */
#include "game/player/RaycastController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

void RaycastController::Start() {
    collider = gameObject().GetComponent<engine::BoxCollider2D>();
    world_ = scene().System<engine::PhysicsWorld>();
    if (!collider)
        scene().log().Error("\"" + gameObject().name() + "\" moves by rays but has no BoxCollider2D");
    CalculateRaySpacing();
}

void RaycastController::ShrunkBounds(engine::Vector2& min, engine::Vector2& max) const {
    // Without a collider, an empty box at the object's position stands in, so callers need no null
    // check.
    engine::Bounds b = collider ? collider->bounds() : engine::Bounds{transform().position(), {}};
    min = b.min().xy() + engine::Vector2{skinWidth, skinWidth};
    max = b.max().xy() - engine::Vector2{skinWidth, skinWidth};
}

void RaycastController::CalculateRaySpacing() {
    engine::Vector2 min, max;
    ShrunkBounds(min, max);
    // Raised before the divisions below, where a count of 1 would divide by zero.
    horizontalRayCount = std::max(horizontalRayCount, 2);
    verticalRayCount = std::max(verticalRayCount, 2);
    // Sideways rays are stacked along the height, and n rays leave n - 1 gaps: a box 1.03 high
    // shrinks to 1.00, so 4 rays lie 0.333 apart. Call this again when the box size or a count
    // changes.
    horizontalRaySpacing = (max.y - min.y) / float(horizontalRayCount - 1);
    verticalRaySpacing = (max.x - min.x) / float(verticalRayCount - 1);
}

void RaycastController::UpdateRaycastOrigins() {
    engine::Vector2 min, max;
    ShrunkBounds(min, max);
    raycastOrigins.bottomLeft = {min.x, min.y};
    raycastOrigins.bottomRight = {max.x, min.y};
    raycastOrigins.topLeft = {min.x, max.y};
    raycastOrigins.topRight = {max.x, max.y};
}

RaycastController::Hit RaycastController::Cast(engine::Vector2 origin, engine::Vector2 direction,
                                               float length) const {
    return Cast(origin, direction, length, collisionMask.value);
}

RaycastController::Hit RaycastController::Cast(engine::Vector2 origin, engine::Vector2 direction,
                                               float length, uint32_t mask) const {
    Hit out;
    // Before Start has found the world, or with an empty mask, every cast is a miss. A miss
    // reports distance 0, so test the hit before using the distance.
    if (!world_ || mask == 0) return out;
    engine::RaycastHit2D hit = world_->Raycast(origin, direction, length, mask);
    if (!hit) return out;
    out.hit = true;
    out.distance = hit.distance;
    out.normal = hit.normal;
    // Borrowed pointer, valid only as long as the hit object exists.
    out.object = &hit.gameObject();
    return out;
}

void RaycastController::Register(engine::Registry& registry) {
    registry.Register<RaycastController>("RaycastController")
        .Field("collisionMask", &RaycastController::collisionMask, "layers the rays hit")
        .Field("horizontalRayCount", &RaycastController::horizontalRayCount,
               "rays cast sideways from each side edge (at least 2)")
        .Field("verticalRayCount", &RaycastController::verticalRayCount,
               "rays cast up or down from the top and bottom edges (at least 2)");
}

}  // namespace game
