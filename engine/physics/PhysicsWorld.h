#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/LayerTable.h"
#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Body;
class b2Fixture;
class b2PolygonShape;
class b2CircleShape;

namespace engine {

class Scene;
class GameObject;
class Collider2D;
class Rigidbody2D;
class ContactTracker;

/// The scene's 2D physics (scene.System<PhysicsWorld>()): fixed steps of the Box2D world,
/// the link between transforms and bodies, contact calls to behaviours, ray casts and
/// overlap tests. Transforms written by game code reach the bodies before every step and
/// every query, so a ray cast sees an object where it was last put.
class PhysicsWorld : public SceneSystem {
public:
    /// Every layer.
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    /// A world stepping as `settings` say (the engine reads them from project.json "physics").
    explicit PhysicsWorld(Scene& scene, const PhysicsSettings& settings = {});
    ~PhysicsWorld() override;

    /// World gravity, units/s².
    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);
    /// Whether ray casts and overlap tests see trigger colliders.
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // --- Queries (main thread, any time outside a step). ---
    /// The nearest collider on `layerMask` along the ray from `origin` in `direction` (need
    /// not be unit length), up to `distance` units. A collider containing the origin is hit at
    /// distance 0 with the normal against the ray. A zero direction hits nothing.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kUnlimited,
                         uint32_t layerMask = kAllLayers);
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layerMask) {
        return Raycast(origin, direction, distance, layerMask.value);
    }
    /// Every collider along the ray, nearest first, written into `results`; returns how many
    /// were written (at most results.size()).
    int RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask,
                   std::span<RaycastHit2D> results);
    /// Some collider on `layerMask` overlapping the circle (world units), or null.
    Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = kAllLayers);
    Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask layerMask) {
        return OverlapCircle(center, radius, layerMask.value);
    }
    /// The colliders overlapping the circle, written into `results`; returns how many.
    int OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask, std::span<Collider2D*> results);
    /// How many colliders overlap the circle.
    int OverlapCircleCount(Vector2 center, float radius, uint32_t layerMask = kAllLayers);
    int OverlapCircleCount(Vector2 center, float radius, LayerMask layerMask) {
        return OverlapCircleCount(center, radius, layerMask.value);
    }

    /// Two colliders that ignore each other neither push nor report contacts; a contact they
    /// have ends at the next step. Setting what is already set costs a short list scan.
    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;

    /// Brings every body and shape up to date with the transforms written since the last
    /// call; the world does this itself before each step and query.
    void SyncTransforms();

    /// Frame phase 3: one step of `step` seconds, then the contact calls.
    void OnFixedStep(float step) override;
    /// Steps taken so far.
    uint64_t stepCount() const { return stepCount_; }
    /// Bodies in the Box2D world (rigid bodies and the own bodies of plain colliders).
    int bodyCount() const;
    /// Contact records alive (touching pairs, for tests and benchmarks).
    size_t contactCount() const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class ContactTracker;

    struct NodeParts {
        Rigidbody2D* body = nullptr;
        std::vector<Collider2D*> colliders;
    };

    // Calls from the components.
    void ColliderEnabled(Collider2D& c);
    void ColliderDisabled(Collider2D& c);
    void ColliderShapeChanged(Collider2D& c);
    void ColliderTriggerChanged(Collider2D& c);
    void BodyEnabled(Rigidbody2D& rb);
    void BodyDisabled(Rigidbody2D& rb);
    void BodyTypeChanged(Rigidbody2D& rb);
    void BodyConstraintsChanged(Rigidbody2D& rb);
    void BodyForceAdded(Rigidbody2D& rb);
    void BodyMassChanged(Rigidbody2D& rb);

    /// Pending bodies and fixtures made, moved transforms synced: before any step or query.
    void Prepare() {
        if (havePending_) FlushPending();
        if (!movedEmpty()) SyncTransforms();
    }
    bool movedEmpty() const;
    void FlushPending();
    void SyncNode(GameObject& object);
    void SyncBody(Rigidbody2D& rb);
    void SyncCollider(Collider2D& c);
    void CreateBody(Rigidbody2D& rb);
    void Rehome(GameObject& object, Rigidbody2D& rb, bool top);
    void AttachCollider(Collider2D& c);
    /// Takes the fixture out of the world and collects the ended contacts (not yet delivered).
    void DetachCollider(Collider2D& c);
    Rigidbody2D* AttachTarget(const Collider2D& c);
    /// Builds the collider's shape in the frame of the body that carries it; false if none.
    bool BuildShape(const Collider2D& c, const GameObject& frame, b2PolygonShape& polygon,
                    b2CircleShape& circle, bool& isCircle) const;
    void LogShapeProblem(Collider2D& c);
    /// Where the collider's shape sits: its pose (own body), or its scale and pose relative to
    /// the rigid body that carries it. Unchanged numbers mean nothing to sync.
    void Placement(const Collider2D& c, float out[5]) const;
    void Reshape(Collider2D& c);
    void UpdateActive(Collider2D& c);
    void ApplyMass(Rigidbody2D& rb);
    void AddMoving(Rigidbody2D& rb);
    void RemoveMoving(Rigidbody2D& rb);
    void UpdateFrozen(Rigidbody2D& rb);
    void PreStep(float step);
    void PostStep();
    void WriteBack();
    /// Box2D does not wake sleeping bodies for shapes that appear or move next to them.
    void WakeTouching(b2Body* body);
    void WakeOverlapping(b2Fixture* fixture);
    /// Converts a body between types without its contacts flickering off and on.
    void ChangeType(b2Body* body, int type);

    Scene& scene_;
    const LayerTable& layers_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unordered_map<const GameObject*, NodeParts> nodes_;
    std::vector<Rigidbody2D*> pendingBodies_;
    std::vector<Collider2D*> pendingColliders_;
    bool havePending_ = false;
    std::vector<Rigidbody2D*> moving_;  // dynamic and kinematic bodies: written back each step
    std::vector<Rigidbody2D*> frozen_;  // dynamic bodies with a frozen axis
    std::vector<Rigidbody2D*> forced_;  // bodies with a force for the next step
    std::vector<Rigidbody2D*> massDirty_;
    std::vector<Collider2D*> active_;  // colliders the own overlap pass starts from
    uint32_t nextSerial_ = 1;
    uint64_t stepCount_ = 0;
    bool queriesHitTriggers_ = true;
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
};

}  // namespace engine
