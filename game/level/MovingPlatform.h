#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/LayerTable.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Bounds.h"
#include "game/level/PassengerMovement.h"
#include "game/player/RaycastController.h"

namespace engine {
class Registry;
}

namespace game {

class Controller2D;

/// A platform that travels along its waypoints and carries what stands on it or is in its
/// way. It finds its passengers with short rays cast from its own edges in the direction it
/// moves, and moves each one through the passenger's own Controller2D, so that a carried hero
/// still stops at walls and ceilings. Passengers it pushes or lifts move before it; riders of
/// a platform going down or sideways move after it, so none falls through or lags behind.
class MovingPlatform : public RaycastController {
public:
    /// Layers whose objects can be carried or pushed.
    engine::LayerMask passengerMask;
    /// The path, relative to the platform's position when it starts.
    std::vector<engine::Vector3> localWaypoints;
    /// Units per second along a segment.
    float speed = 0;
    /// True: after the last waypoint on to the first; false: back and forth.
    bool cyclic = false;
    /// Destroys itself destroyTime seconds after its first moving frame.
    bool destroyable = false;
    /// Stands still until the hero crosses its detection ray.
    bool onTouchMovement = false;
    /// Carries the hero vertically only while he is wholly above it.
    bool oneWayPlatform = false;
    /// Removed as soon as the level's key is taken.
    bool bonusPlatform = false;
    /// Moves; once true it stays true.
    bool canMove = false;
    /// Pause at each waypoint, seconds of game time.
    float waitTime = 0;
    float destroyTime = 0;
    /// Easing strength; 0 is linear motion.
    float easeAmount = 0;
    /// Use the custom detection ray instead of the line along the platform's top.
    bool customizableRay = false;
    /// Origin of the custom detection ray, relative to the platform (x and y used).
    engine::Vector3 customRayPosition;
    float customRayLength = 0;

    /// The waypoints in world coordinates; reversed in place at each end of a back-and-forth path.
    std::vector<engine::Vector3> globalWaypoints;
    /// The box collider's bounds when the platform started.
    engine::Bounds bounds;
    int32_t fromWaypointIndex = 0;
    /// Progress along the current segment, 0 to 1.
    float percentBetweenWaypoints = 0;
    /// Game time before which the platform waits.
    double nextMoveTime = 0;
    /// This frame's displacement, world units per frame.
    engine::Vector3 velocity;
    /// This frame's passenger moves, in the order found.
    std::vector<PassengerMovement> passengerMovement;

    void Start() override;
    void Update() override;

    /// The platform's displacement for this frame.
    engine::Vector3 CalculatePlatformMovement();
    /// x^a / (x^a + (1 - x)^a) with a = easeAmount + 1.
    float Ease(float x) const;
    /// Fills passengerMovement for a platform displacement of `velocity`.
    void CalculatePassengerMovement(engine::Vector3 velocity);
    /// Moves the passengers whose moveBeforePlatform equals the argument.
    void MovePassengers(bool beforeMovePlatform);
    /// One-way platforms: 16 vertical rays while the hero stands wholly above, else none.
    void ForceRays();

    static void Register(engine::Registry& registry);

private:
    /// Notes a passenger for this frame; false when an earlier ray of the frame found it.
    bool TakePassenger(const engine::GameObject& passenger);
    static uint64_t KeyOf(engine::SlotId id) { return (uint64_t(id.index) << 32) | id.generation; }

    /// Cache of passengers' controllers by their object, never cleared while the platform lives.
    std::unordered_map<uint64_t, engine::Ref<Controller2D>> passengerDictionary;
    /// Passengers found this frame (a handful: searched in order).
    std::vector<uint64_t> movedPassengers_;
    uint32_t playerMask_ = 0;
};

}  // namespace game
