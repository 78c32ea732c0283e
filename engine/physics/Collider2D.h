#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/Registry.h"
#include "engine/physics/Bounds.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class ContactTracker;
class Rigidbody2D;

/// A collider's outline in its object's local space, before the object's transform: a
/// convex polygon of up to 8 points, or a circle.
struct LocalShape {
    static constexpr int kMaxPoints = 8;
    enum class Kind { Polygon, Circle } kind = Kind::Polygon;
    int count = 0;
    Vector2 points[kMaxPoints];
    Vector2 center;
    float radius = 0;
};

/// The base of the box, circle and polygon colliders. A collider gives its object a shape in
/// the scene's physics world: solid, or a trigger that only reports overlaps. It moves with
/// the nearest rigid body on its object or an ancestor; without one it follows its own
/// object's transform. Switched off (or on an inactive object) it touches nothing and its
/// contacts end at once.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    /// A trigger reports overlaps (OnTrigger...) and pushes nothing.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    /// Centre of the shape relative to the object, local units (scaled with the object).
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    /// World axis-aligned bounds of the shape where the object is now; also while switched off.
    Bounds bounds() const;
    /// Whether a world point lies inside (or on the edge of) the shape.
    bool OverlapPoint(Vector2 point) const;
    /// The rigid body this collider moves with, or null for one that follows its transform.
    Rigidbody2D* attachedRigidbody() const { return body_; }
    /// True while the collider takes part in the physics world (switched on, object active,
    /// and a valid shape).
    bool inWorld() const { return fixture_ != nullptr; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Declares the fields every collider shares (as an abstract class the shapes inherit).
    static void Register(Registry& registry);

    /// The outline in local space; false when the collider's data gives no usable shape.
    virtual bool BuildLocalShape(LocalShape& out) const = 0;
    /// Why the data gives no usable shape (for the log), or empty.
    virtual std::string ShapeProblem() const { return {}; }

protected:
    /// Subclasses call this after a change of size, radius or points; cheap when nothing
    /// changed, and the new shape is in place for the next query.
    void ShapeChanged();
    /// Checks the designer-set values once the object exists; logs and repairs bad ones.
    virtual void CheckFields() {}
    /// "Path/To/Object" for messages.
    std::string Where() const;

    bool isTrigger_ = false;
    Vector2 offset_;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend struct OverlapQuery;

    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    /// A body of its own when no rigid body carries it; it turns kinematic once moved.
    b2Body* ownBody_ = nullptr;
    Rigidbody2D* body_ = nullptr;
    /// Changes every time the collider enters the world, so stale contact records are spotted.
    uint32_t serial_ = 0;
    /// Indices of this collider's contact records.
    std::vector<uint32_t> pairs_;
    /// Colliders this one ignores (with generation, so a stale entry matches nothing).
    std::vector<SlotId> ignored_;
    int activeIndex_ = -1;   // place in the overlap pass's list, -1 when not in it
    int triggerProxy_ = -1;  // in the overlap pass's tree of non-dynamic triggers
    bool pending_ = false;   // waits for its fixture
    bool wanted_ = false;    // switched on and active: should be in the world
    bool transformDriven_ = false;
    bool shapeErrorLogged_ = false;
    // Where the shape was last placed: pose or relative pose and scale, for cheap syncing,
    // and the parent it had then (a new parent may mean a new body to ride on).
    float placed_[5] = {0, 0, 0, 0, 0};
    const Transform* placedParent_ = nullptr;
};

}  // namespace engine
