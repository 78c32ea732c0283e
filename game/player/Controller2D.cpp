/*
 * Turns a wanted displacement into one the surroundings allow, then applies it in a single step.
 * Move hands one vector by reference through the descent, sideways and vertical passes, and each
 * casts rays and shortens or bends what the pass before it left. The passes inform one another
 * through collisions: a climb or descent noted early changes how later hits are treated, and the
 * slope angle of one move is compared with that of the next. Their order therefore matters.
 */
#include "game/player/Controller2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/level/Jumper.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {
/// -1 below 0, else +1 (so the sign of 0 is +1).
float SignOf(float x) {
    return x < 0 ? -1.0f : 1.0f;
}
/// Degrees between a surface normal and up. Normals carry float noise, so the angle is read to
/// a thousandth of a degree: a slope built at 80 degrees must read as 80, not 80.00002.
float SlopeAngle(Vector2 normal) {
    return std::round(Vector2::Angle(normal, {0, 1}) * 1000.0f) / 1000.0f;
}
float Tan(float degrees) {
    return std::tan(degrees * engine::math::kDeg2Rad);
}
float Sin(float degrees) {
    return std::sin(degrees * engine::math::kDeg2Rad);
}
float Cos(float degrees) {
    return std::cos(degrees * engine::math::kDeg2Rad);
}
}  // namespace

// faceDir must be 1 or -1 before the first Move: a move with x at 0 leaves it alone, and the
// sideways rays take their direction from it.
void Controller2D::Start() {
    RaycastController::Start();
    collisions.faceDir = 1;
}

void Controller2D::Move(Vector3 velocity, bool standingOnPlatform) {
    if (velocity.x != 0) collisions.faceDir = int32_t(SignOf(velocity.x));
    UpdateRaycastOrigins();
    // Reset carries the last slope angle into slopeAngleOld. The request is stored before
    // DescendSlope changes it, so that HorizontalCollisions can bring it back.
    collisions.Reset();
    collisions.velocityOld = velocity;
    if (velocity.y < 0) DescendSlope(velocity);
    HorizontalCollisions(velocity);
    if (velocity.y != 0) VerticalCollisions(velocity);
    transform().Translate(velocity);
    if (standingOnPlatform) collisions.below = true;
}

// Bends a falling move along ground that drops away ahead, so he does not step off it into the
// air. The ray goes down from the trailing corner, the one nearest a downhill surface.
void Controller2D::DescendSlope(Vector3& velocity) {
    float directionX = SignOf(velocity.x);
    Vector2 origin = directionX == -1 ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
    Hit hit = Cast(origin, {0, -1}, engine::PhysicsWorld::kUnlimited);
    if (!hit) return;
    float a = SlopeAngle(hit.normal);
    if (a == 0 || a > maxDescendAngle) return;
    // A normal leans towards the downhill side. If it points against the move, the slope rises
    // ahead and is left to HorizontalCollisions.
    if (SignOf(hit.normal.x) != directionX) return;
    // The ground must be within reach of this move: at 45 degrees a move of 0.1 drops 0.1, so a
    // wider gap stays a free fall.
    if (hit.distance - skinWidth > Tan(a) * std::fabs(velocity.x)) return;
    float moveDistance = std::fabs(velocity.x);
    // The horizontal distance becomes distance along the slope: 0.1 at 30 degrees gives 0.087
    // across and 0.05 down, on top of the fall already in y.
    velocity.x = Cos(a) * moveDistance * SignOf(velocity.x);
    velocity.y -= Sin(a) * moveDistance;
    collisions.slopeAngle = a;
    collisions.descendingSlope = true;
    collisions.below = true;
}

void Controller2D::HorizontalCollisions(Vector3& velocity) {
    float directionX = float(collisions.faceDir);
    float rayLength = std::fabs(velocity.x) + skinWidth;
    // The longer reach lets a wall he merely stands against still show up in left or right.
    if (std::fabs(velocity.x) < skinWidth) rayLength = 2 * skinWidth;
    for (int i = 0; i < horizontalRayCount; ++i) {
        Vector2 origin = directionX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
        origin += Vector2{0, 1} * (horizontalRaySpacing * float(i));
        Hit hit = Cast(origin, {directionX, 0}, rayLength);
        // At distance 0 the wall formula below would give -skinWidth and push him backwards.
        if (!hit || hit.distance == 0) continue;
        float a = SlopeAngle(hit.normal);
        if (i == 0 && a <= maxClimbAngle) {
            if (collisions.descendingSlope) {
                collisions.descendingSlope = false;
                velocity = collisions.velocityOld;
            }
            float distanceToSlopeStart = 0;
            // On a slope of a new angle, the gap before it is walked flat and only the rest
            // climbs. With a gap of 0.03, a move of 0.1 and 60 degrees, 0.07 climbs to x 0.035,
            // and adding the gap back gives 0.065.
            if (a != collisions.slopeAngleOld) {
                distanceToSlopeStart = hit.distance - skinWidth;
                velocity.x -= distanceToSlopeStart * directionX;
            }
            ClimbSlope(velocity, a);
            velocity.x += distanceToSlopeStart * directionX;
        }
        // During a climb the upper rays also meet the slope itself, so only surfaces too steep to
        // climb stop him then.
        if (!collisions.climbingSlope || a > maxClimbAngle) {
            velocity.x = (hit.distance - skinWidth) * directionX;
            // Later rays reach no further than this hit, so the nearest obstacle decides.
            rayLength = hit.distance;
            // Keeps him on the slope when a wall cuts x short.
            if (collisions.climbingSlope) velocity.y = Tan(collisions.slopeAngle) * std::fabs(velocity.x);
            collisions.left = directionX == -1;
            collisions.right = directionX == 1;
        }
    }
}

// Spends the horizontal distance along the slope. Sets below itself, because y now points up and
// the vertical rays will not look for the ground.
void Controller2D::ClimbSlope(Vector3& velocity, float slopeAngle) {
    float moveDistance = std::fabs(velocity.x);
    float climbY = Sin(slopeAngle) * moveDistance;
    if (velocity.y > climbY) return;  // jumping faster than the slope rises
    velocity.y = climbY;
    velocity.x = Cos(slopeAngle) * moveDistance * SignOf(velocity.x);
    collisions.below = true;
    collisions.climbingSlope = true;
    collisions.slopeAngle = slopeAngle;
}

void Controller2D::VerticalCollisions(Vector3& velocity) {
    float directionY = SignOf(velocity.y);
    float rayLength = std::fabs(velocity.y) + skinWidth;
    for (int i = 0; i < verticalRayCount; ++i) {
        Vector2 origin = directionY == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
        // Rays start where the box will be after its horizontal move.
        origin += Vector2{1, 0} * (verticalRaySpacing * float(i) + velocity.x);
        Hit hit = Cast(origin, {0, directionY}, rayLength);
        if (!hit) continue;
        if (hit.object->CompareTag("Platform") && (directionY == 1 || hit.distance == 0)) continue;
        if (hit.object->CompareTag("Jumper")) {
            if (Jumper* board = hit.object->GetComponent<Jumper>()) {
                jumper = board;
                board->playerOn = true;
            }
        }
        velocity.y = (hit.distance - skinWidth) * directionY;
        rayLength = hit.distance;
        // A ceiling cut y short, so x shrinks to match the slope; otherwise he would be driven
        // into it.
        if (collisions.climbingSlope)
            velocity.x = velocity.y / Tan(collisions.slopeAngle) * SignOf(velocity.x);
        collisions.below = directionY == -1;
        collisions.above = directionY == 1;
    }
    // Looks sideways again from the height the climb reaches, to find a slope of another angle
    // there. He stops at its start, and the stored angle lets the next move treat it as already
    // begun.
    if (collisions.climbingSlope) {
        float directionX = SignOf(velocity.x);
        rayLength = std::fabs(velocity.x) + skinWidth;
        Vector2 origin = (directionX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight) +
                         Vector2{0, 1} * velocity.y;
        Hit hit = Cast(origin, {directionX, 0}, rayLength);
        if (hit) {
            float a = SlopeAngle(hit.normal);
            if (a != collisions.slopeAngle) {
                velocity.x = (hit.distance - skinWidth) * directionX;
                collisions.slopeAngle = a;
            }
        }
    }
}

void Controller2D::Register(engine::Registry& registry) {
    registry.Register<Controller2D>("Controller2D")
        .Inherit<RaycastController>()
        .Field("maxClimbAngle", &Controller2D::maxClimbAngle, "steepest slope walked up, degrees")
        .Field("maxDescendAngle", &Controller2D::maxDescendAngle, "steepest slope followed down, degrees");
}

}  // namespace game
