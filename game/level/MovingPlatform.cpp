#include "game/level/MovingPlatform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/items/Key.h"
#include "game/player/Controller2D.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {
/// The detection rays run this far above the platform's top.
constexpr float kAboveTop = 0.02f;
/// Vertical rays of a one-way platform while the hero stands wholly above it.
constexpr int32_t kOneWayRays = 16;
/// Feet this little below a one-way platform's top still stand on it: a rider's moves leave
/// his feet a few millionths off the top, which must not drop him from a platform going down.
constexpr float kFeetTolerance = 0.001f;

float SignOf(float x) {
    return x < 0 ? -1.0f : 1.0f;
}
}  // namespace

void MovingPlatform::Start() {
    RaycastController::Start();
    if (engine::BoxCollider2D* box = collider.Get()) bounds = box->bounds();
    Vector3 origin = transform().position();
    globalWaypoints.resize(localWaypoints.size());
    for (size_t i = 0; i < localWaypoints.size(); ++i) globalWaypoints[i] = localWaypoints[i] + origin;
    canMove = !onTouchMovement;
    playerMask_ = scene().layers().GetMask("Player");
    if (localWaypoints.size() < 2)
        scene().log().Error("moving platform \"" + gameObject().name() +
                            "\" has fewer than two waypoints: it stands still");
}

void MovingPlatform::Update() {
    if (oneWayPlatform) ForceRays();
    // The removal takes effect at the end of the frame: the passengers ride one last time.
    if (bonusPlatform && Key::enableBonusStage) scene().Destroy(gameObject());
    UpdateRaycastOrigins();
    if (canMove) {
        velocity = CalculatePlatformMovement();
        // Asked again every moving frame; the earliest request counts.
        if (destroyable) scene().Destroy(gameObject(), destroyTime);
    } else {
        Vector2 origin{bounds.min().x, bounds.max().y + kAboveTop};
        float length = bounds.size().x;
        if (customizableRay) {
            origin = transform().position().xy() + customRayPosition.xy();
            length = customRayLength;
        }
        if (Cast(origin, {1, 0}, length, playerMask_)) canMove = true;
    }
    CalculatePassengerMovement(velocity);
    MovePassengers(true);
    transform().Translate(velocity);
    MovePassengers(false);
}

float MovingPlatform::Ease(float x) const {
    float a = easeAmount + 1;
    // A strength at or below -1 would divide infinities at the path's ends: such a platform
    // moves linearly.
    if (a <= 0) return x;
    float head = std::pow(x, a);
    return head / (head + std::pow(1 - x, a));
}

Vector3 MovingPlatform::CalculatePlatformMovement() {
    const engine::Time& time = scene().time();
    if (time.time < nextMoveTime) return {};
    int32_t n = int32_t(globalWaypoints.size());
    if (n == 0) return {};
    fromWaypointIndex = (fromWaypointIndex % n + n) % n;  // a negative index wraps round too
    int32_t toWaypointIndex = (fromWaypointIndex + 1) % n;
    Vector3 from = globalWaypoints[size_t(fromWaypointIndex)];
    Vector3 to = globalWaypoints[size_t(toWaypointIndex)];
    float distance = (to - from).Length();
    // A segment of no length (one waypoint, or two equal ones in a row) is reached at once.
    if (distance > 0)
        percentBetweenWaypoints += time.deltaTime * speed / distance;
    else
        percentBetweenWaypoints = 1;
    percentBetweenWaypoints = engine::math::Clamp01(percentBetweenWaypoints);
    float eased = engine::math::Clamp01(Ease(percentBetweenWaypoints));
    Vector3 newPos = from + (to - from) * eased;

    if (percentBetweenWaypoints >= 1) {
        percentBetweenWaypoints = 0;
        ++fromWaypointIndex;
        if (!cyclic && fromWaypointIndex >= n - 1) {
            fromWaypointIndex = 0;
            std::reverse(globalWaypoints.begin(), globalWaypoints.end());
        }
        nextMoveTime = time.time + double(waitTime);
    }
    return newPos - transform().position();
}

bool MovingPlatform::TakePassenger(const engine::GameObject& passenger) {
    uint64_t key = KeyOf(passenger.id());
    if (std::find(movedPassengers_.begin(), movedPassengers_.end(), key) != movedPassengers_.end())
        return false;
    movedPassengers_.push_back(key);
    return true;
}

void MovingPlatform::CalculatePassengerMovement(Vector3 v) {
    movedPassengers_.clear();
    passengerMovement.clear();
    float dx = SignOf(v.x);
    float dy = SignOf(v.y);
    uint32_t mask = passengerMask.value;

    // A platform going up lifts what is on it, one going down pushes what is under it.
    if (v.y != 0) {
        float rayLength = std::fabs(v.y) + skinWidth;
        for (int32_t i = 0; i < verticalRayCount; ++i) {
            Vector2 origin = dy == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
            origin += Vector2{1, 0} * (verticalRaySpacing * float(i));
            Hit hit = Cast(origin, {0, dy}, rayLength, mask);
            if (!hit || !TakePassenger(*hit.object)) continue;
            float pushX = dy == 1 ? v.x : 0;
            float pushY = v.y - (hit.distance - skinWidth) * dy;
            passengerMovement.emplace_back(hit.object->ref(), Vector3{pushX, pushY, 0}, dy == 1, true);
        }
    }

    // A platform going sideways pushes what stands in its way.
    if (v.x != 0) {
        float rayLength = std::fabs(v.x) + skinWidth;
        for (int32_t i = 0; i < horizontalRayCount; ++i) {
            Vector2 origin = dx == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
            origin += Vector2{0, 1} * (horizontalRaySpacing * float(i));
            Hit hit = Cast(origin, {dx, 0}, rayLength, mask);
            if (!hit || !TakePassenger(*hit.object)) continue;
            float pushX = v.x - (hit.distance - skinWidth) * dx;
            passengerMovement.emplace_back(hit.object->ref(), Vector3{pushX, -skinWidth, 0}, false, true);
        }
    }

    // Riders of a platform going down or sideways follow it after it has moved.
    if (dy == -1 || (v.y == 0 && v.x != 0)) {
        float rayLength = skinWidth * 2;
        for (int32_t i = 0; i < verticalRayCount; ++i) {
            Vector2 origin = raycastOrigins.topLeft + Vector2{1, 0} * (verticalRaySpacing * float(i));
            Hit hit = Cast(origin, {0, 1}, rayLength, mask);
            if (!hit || !TakePassenger(*hit.object)) continue;
            passengerMovement.emplace_back(hit.object->ref(), Vector3{v.x, v.y, 0}, true, false);
        }
    }
}

void MovingPlatform::MovePassengers(bool beforeMovePlatform) {
    for (const PassengerMovement& passenger : passengerMovement) {
        engine::GameObject* object = passenger.transform.Get();
        if (!object) continue;
        uint64_t key = KeyOf(object->id());
        auto it = passengerDictionary.find(key);
        if (it == passengerDictionary.end())
            it = passengerDictionary
                     .emplace(key, engine::Ref<Controller2D>(object->GetComponent<Controller2D>()))
                     .first;
        if (passenger.moveBeforePlatform != beforeMovePlatform) continue;
        // A controller made this frame has not looked up its box yet: it moves from its start on.
        Controller2D* mover = it->second.Get();
        if (mover && mover->started()) mover->Move(passenger.velocity, passenger.standingOnPlatform);
    }
}

void MovingPlatform::ForceRays() {
    engine::BoxCollider2D* box = collider.Get();
    if (!box) return;
    engine::Bounds now = box->bounds();
    Vector2 origin{now.min().x, transform().position().y + now.size().y / 2 + kAboveTop};
    bool above = false;
    if (world_ && playerMask_ != 0) {
        engine::RaycastHit2D hit = world_->Raycast(origin, {1, 0}, bounds.size().x, playerMask_);
        if (hit) above = hit.collider->bounds().min().y >= now.max().y - kFeetTolerance;
    }
    verticalRayCount = above ? kOneWayRays : 0;
}

void MovingPlatform::Register(engine::Registry& registry) {
    registry.Register<MovingPlatform>("MovingPlatform")
        .Inherit<RaycastController>()
        .Field("passengerMask", &MovingPlatform::passengerMask, "layers whose objects it carries or pushes")
        .Field("localWaypoints", &MovingPlatform::localWaypoints,
               "the path, relative to where the platform starts, units (a polyline in Tiled)")
        .Field("speed", &MovingPlatform::speed, "travel speed along a segment, units/s")
        .Field("cyclic", &MovingPlatform::cyclic,
               "after the last waypoint on to the first (a loop); false goes back and forth")
        .Field("destroyable", &MovingPlatform::destroyable,
               "destroys itself destroyTime seconds after it first moves")
        .Field("onTouchMovement", &MovingPlatform::onTouchMovement,
               "stands still until the hero crosses its detection ray, then moves for good")
        .Field("oneWayPlatform", &MovingPlatform::oneWayPlatform,
               "carries the hero up or down only while his feet are at or above its top")
        .Field("bonusPlatform", &MovingPlatform::bonusPlatform, "vanishes once the level's key is taken")
        .Field("waitTime", &MovingPlatform::waitTime, "pause at each waypoint, s")
        .Field("destroyTime", &MovingPlatform::destroyTime,
               "seconds from its first moving frame to its removal (with destroyable)")
        .Field("easeAmount", &MovingPlatform::easeAmount,
               "easing strength: 0 linear, 1 to 2 start and stop gently")
        .Field("customizableRay", &MovingPlatform::customizableRay,
               "detect the hero with the custom ray instead of the line along its top")
        .Field("customRayPosition", &MovingPlatform::customRayPosition,
               "start of the custom detection ray relative to the platform, units (x, y)")
        .Field("customRayLength", &MovingPlatform::customRayLength,
               "length of the custom detection ray, pointing right, units");
}

}  // namespace game
