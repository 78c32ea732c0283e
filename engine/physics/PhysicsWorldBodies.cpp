// PhysicsWorld: rigid bodies and colliders entering and leaving the Box2D world.
#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// The order of the rest is kept, and a value that is not in the list changes nothing, so callers
// need not check first.
template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Swap-removal from a list whose members remember their place.
template <class T>
void RemoveIndexed(std::vector<T*>& list, T& item, int T::*index) {
    int i = item.*index;
    if (i < 0) return;
    T* last = list.back();
    list[size_t(i)] = last;
    last->*index = i;
    list.pop_back();
    // Written last because the item may itself be the list's last element: then the lines above
    // have just given it a valid index again. Removing A from [A, B, C] moves C to place 0 and
    // leaves [C, B], with A at -1.
    item.*index = -1;
}

// An index of 0 or more means the item is already listed, so adding twice is harmless. The stored
// index and the place in the list must agree, or RemoveIndexed would overwrite another member's
// slot.
template <class T>
void AddIndexed(std::vector<T*>& list, T& item, int T::*index) {
    if (item.*index >= 0) return;
    item.*index = int(list.size());
    list.push_back(&item);
}

b2BodyType ToB2(BodyType t) {
    return t == BodyType::Dynamic     ? b2_dynamicBody
           : t == BodyType::Kinematic ? b2_kinematicBody
                                      : b2_staticBody;
}
}  // namespace

// --- Colliders. ---

void PhysicsWorld::ColliderEnabled(Collider2D& c) {
    c.wanted_ = true;
    auto& list = nodes_[&c.gameObject()].colliders;
    if (std::find(list.begin(), list.end(), &c) == list.end()) list.push_back(&c);
    // The fixture is not made here but by the flush before the next step or query. A collider is
    // either pending or has a fixture, not both, and the flag keeps it in the list only once.
    if (!c.pending_ && !c.fixture_) {
        c.pending_ = true;
        pendingColliders_.push_back(&c);
        havePending_ = true;
    }
}

void PhysicsWorld::ColliderDisabled(Collider2D& c) {
    c.wanted_ = false;
    if (auto it = nodes_.find(&c.gameObject()); it != nodes_.end()) {
        EraseValue(it->second.colliders, &c);
        // A node stays in the map as long as it has a collider or a rigid body; BodyDisabled makes
        // the same check from the other side.
        if (it->second.colliders.empty() && !it->second.body) nodes_.erase(it);
    }
    if (c.pending_) {
        c.pending_ = false;
        EraseValue(pendingColliders_, &c);
    }
    // The mark is taken before the detach and the ended contacts are delivered after it, so the
    // contact calls run when the fixture is already gone.
    size_t mark = contacts_->EndingMark();
    DetachCollider(c);
    contacts_->DeliverEnded(mark);
}

void PhysicsWorld::ColliderTriggerChanged(Collider2D& c) {
    // Without a fixture there is nothing to replace: AttachCollider reads the trigger flag when it
    // makes one.
    if (!c.fixture_) return;
    // Contacts of the old kind end; the new fixture begins them again as the new kind.
    size_t mark = contacts_->EndingMark();
    DetachCollider(c);
    c.pending_ = true;
    pendingColliders_.push_back(&c);
    havePending_ = true;
    contacts_->DeliverEnded(mark);
}

// Looks for the nearest rigid body from the collider's own object upwards. The body found may
// still lack its Box2D body, and null means the collider needs a static body of its own.
Rigidbody2D* PhysicsWorld::AttachTarget(const Collider2D& c) {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        auto it = nodes_.find(&t->gameObject());
        if (it != nodes_.end() && it->second.body) return it->second.body;
    }
    return nullptr;
}

void PhysicsWorld::AttachCollider(Collider2D& c) {
    if (!c.wanted_ || c.fixture_) return;
    Rigidbody2D* rb = AttachTarget(c);
    if (rb && !rb->body_) CreateBody(*rb);
    const GameObject& frame = rb ? rb->gameObject() : c.gameObject();
    b2PolygonShape polygon;
    b2CircleShape circle;
    bool isCircle = false;
    // Without a usable shape the collider ends up with neither a fixture nor a place in the
    // pending list. It is tried again once ColliderShapeChanged or ColliderEnabled queues it.
    if (!BuildShape(c, frame, polygon, circle, isCircle)) {
        LogShapeProblem(c);
        return;
    }
    b2Body* body;
    if (rb) {
        body = rb->body_;
    } else {
        // This body sits at the collider's own pose because BuildShape has just expressed the
        // outline in that same frame. Transforms use degrees and Box2D radians.
        b2BodyDef def;
        def.type = b2_staticBody;
        Vector3 p = c.transform().position();
        def.position = {p.x, p.y};
        def.angle = c.transform().rotation() * math::kDeg2Rad;
        c.ownBody_ = world_->CreateBody(&def);
        body = c.ownBody_;
    }
    b2FixtureDef fd;
    fd.shape = isCircle ? static_cast<const b2Shape*>(&circle) : static_cast<const b2Shape*>(&polygon);
    fd.density = 1;  // the body's mass is set on its own; density only shares it out
    fd.friction = 0.4f;
    fd.restitution = 0;
    fd.isSensor = c.isTrigger_;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.serial_ = nextSerial_++;
    c.fixture_ = body->CreateFixture(&fd);
    if (rb) {
        c.body_ = rb;
        rb->colliders_.push_back(&c);
        // Box2D recomputes the body's mass from density when a fixture is added, so the mass set
        // on the Rigidbody2D has to be applied again.
        BodyMassChanged(*rb);
        if (rb->bodyType_ != BodyType::Static) body->SetAwake(true);
    }
    // Must follow the assignment of c.body_: Placement gives world numbers without a body and
    // numbers relative to the body with one.
    Placement(c, c.placed_);
    c.placedParent_ = c.transform().parent();
    UpdateActive(c);
    // Bodies fall asleep only in the course of stepping, so before the first step there is nobody
    // to wake and the search is saved.
    if (stepCount_ > 0) WakeOverlapping(c.fixture_);
}

// Leaves the collider with no fixture, no carrier and no own body, and does not queue it again;
// callers that want it back do that themselves. They also take the ending mark before and deliver
// after.
void PhysicsWorld::DetachCollider(Collider2D& c) {
    contacts_->EndAll(c);
    if (!c.fixture_) return;
    b2Body* body = c.fixture_->GetBody();
    WakeTouching(body);
    if (c.activeIndex_ >= 0) RemoveIndexed(active_, c, &Collider2D::activeIndex_);
    contacts_->UntrackTrigger(c);
    // Cleared first: Box2D reports the ending contacts of a fixture it destroys.
    c.fixture_->GetUserData().pointer = 0;
    body->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
    if (c.body_) {
        EraseValue(c.body_->colliders_, &c);
        BodyMassChanged(*c.body_);
        c.body_ = nullptr;
    }
    if (c.ownBody_) {
        // The own body carries just this one fixture, so it goes with it. It must go after
        // DestroyFixture, which is called on the same body.
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    c.transformDriven_ = false;
}

void PhysicsWorld::UpdateActive(Collider2D& c) {
    // Box2D makes no contacts between two bodies of which neither is dynamic, so these colliders
    // need the world's own overlap pass. One on a kinematic body is active, one on a dynamic body
    // is not, and a plain collider is active only while its transform drives it.
    bool active = c.fixture_ && (c.body_ ? c.body_->bodyType_ != BodyType::Dynamic : c.transformDriven_);
    if (active)
        AddIndexed(active_, c, &Collider2D::activeIndex_);
    else
        RemoveIndexed(active_, c, &Collider2D::activeIndex_);
    contacts_->TrackTrigger(c);
}

// --- Rigid bodies. ---

void PhysicsWorld::BodyEnabled(Rigidbody2D& rb) {
    NodeParts& parts = nodes_[&rb.gameObject()];
    // The first rigid body on an object wins. The one left out never becomes wanted here, so
    // BodyDisabled, BodyForceAdded and BodyMassChanged ignore it.
    if (parts.body && parts.body != &rb) {
        scene_.log().Error("Rigidbody2D on \"" + rb.gameObject().name() +
                           "\": the object already has a rigid body; this one is left out");
        return;
    }
    parts.body = &rb;
    rb.wanted_ = true;
    if (!rb.pending_ && !rb.body_) {
        rb.pending_ = true;
        pendingBodies_.push_back(&rb);
        havePending_ = true;
    }
}

void PhysicsWorld::BodyDisabled(Rigidbody2D& rb) {
    if (!rb.wanted_) return;
    // Cleared before the colliders are detached: DetachCollider calls BodyMassChanged, which would
    // otherwise put the leaving body back on massDirty_ after it was erased.
    rb.wanted_ = false;
    if (auto it = nodes_.find(&rb.gameObject()); it != nodes_.end() && it->second.body == &rb) {
        it->second.body = nullptr;
        if (it->second.colliders.empty()) nodes_.erase(it);
    }
    if (rb.pending_) {
        rb.pending_ = false;
        EraseValue(pendingBodies_, &rb);
    }
    EraseValue(forced_, &rb);
    rb.forceQueued_ = false;
    if (rb.massDirty_) EraseValue(massDirty_, &rb);
    rb.massDirty_ = false;
    RemoveIndexed(moving_, rb, &Rigidbody2D::movingIndex_);
    RemoveIndexed(frozen_, rb, &Rigidbody2D::frozenIndex_);
    if (!rb.body_) return;
    size_t mark = contacts_->EndingMark();
    // A copy, because DetachCollider erases each collider from rb.colliders_ during the loop.
    std::vector<Collider2D*> colliders = rb.colliders_;
    for (Collider2D* c : colliders) {
        DetachCollider(*c);
        // A collider that stays switched on moves to the next body up, or its own.
        if (c->wanted_ && c->gameObject().activeInHierarchy() && !c->pending_) {
            c->pending_ = true;
            pendingColliders_.push_back(c);
            havePending_ = true;
        }
    }
    // Saved before the Box2D body is destroyed, so that CreateBody can start a later body with the
    // same motion.
    rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
    rb.angularVelocity_ = rb.body_->GetAngularVelocity() * math::kRad2Deg;
    WakeTouching(rb.body_);
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    contacts_->DeliverEnded(mark);
}

void PhysicsWorld::FlushPending() {
    havePending_ = false;
    size_t mark = contacts_->EndingMark();
    // Bodies come before colliders so that each collider attaches at once to its final body.
    for (size_t i = 0; i < pendingBodies_.size(); ++i)
        if (pendingBodies_[i]->pending_) CreateBody(*pendingBodies_[i]);
    pendingBodies_.clear();
    // Index loop: a new body takes over colliders below it, which join this list.
    for (size_t i = 0; i < pendingColliders_.size(); ++i) {
        Collider2D* c = pendingColliders_[i];
        if (!c->pending_) continue;
        c->pending_ = false;
        AttachCollider(*c);
    }
    pendingColliders_.clear();
    // Both lists are emptied before the contact calls run, so anything those calls switch on is
    // queued for the next flush and not wiped.
    contacts_->DeliverEnded(mark);
}

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
    rb.pending_ = false;
    if (rb.body_) return;
    const Transform& t = rb.transform();
    Vector3 p = t.position();
    b2BodyDef def;
    def.type = ToB2(rb.bodyType_);
    def.position = {p.x, p.y};
    def.angle = t.rotation() * math::kDeg2Rad;
    def.linearVelocity = engine::ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * math::kDeg2Rad;
    def.linearDamping = rb.linearDrag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    rb.syncedPosition_ = p.xy();
    rb.syncedRotation_ = t.rotation();
    if (rb.bodyType_ != BodyType::Static) AddMoving(rb);
    UpdateFrozen(rb);
    BodyMassChanged(rb);
    // Colliders at or below this object may already hang on a body further up or on their own;
    // they have to move to this one.
    Rehome(rb.gameObject(), rb, true);
}

// Walks down from the new body's object and detaches and queues colliders carried by something
// else, stopping at objects with a body of their own. `top` lets the first object pass that check,
// since its node already names rb. Colliders without a fixture are skipped: pending ones find the
// new body through AttachTarget.
void PhysicsWorld::Rehome(GameObject& object, Rigidbody2D& rb, bool top) {
    if (auto it = nodes_.find(&object); it != nodes_.end()) {
        if (!top && it->second.body) return;  // its colliders belong to its own body
        for (Collider2D* c : it->second.colliders) {
            if (!c->fixture_ || c->body_ == &rb) continue;
            DetachCollider(*c);
            c->pending_ = true;
            pendingColliders_.push_back(c);
            havePending_ = true;
        }
    }
    for (Transform* child : object.transform().children()) Rehome(child->gameObject(), rb, false);
}

void PhysicsWorld::BodyTypeChanged(Rigidbody2D& rb) {
    if (!rb.body_) return;
    ChangeType(rb.body_, ToB2(rb.bodyType_));
    if (rb.bodyType_ != BodyType::Static)
        AddMoving(rb);
    else
        RemoveIndexed(moving_, rb, &Rigidbody2D::movingIndex_);
    UpdateFrozen(rb);
    BodyMassChanged(rb);
    // Whether a collider is active depends on its body's type, so the lists are stale after a
    // change.
    for (Collider2D* c : rb.colliders_) UpdateActive(*c);
}

void PhysicsWorld::BodyConstraintsChanged(Rigidbody2D& rb) {
    if (!rb.body_) return;
    if (rb.body_->IsFixedRotation() != rb.freezeRotation_) {
        rb.body_->SetFixedRotation(rb.freezeRotation_);
        BodyMassChanged(rb);  // Box2D recomputes the mass from the shapes here
    }
    UpdateFrozen(rb);
    if (rb.bodyType_ != BodyType::Static) rb.body_->SetAwake(true);
}

void PhysicsWorld::BodyForceAdded(Rigidbody2D& rb) {
    if (rb.forceQueued_ || !rb.wanted_) return;
    rb.forceQueued_ = true;
    forced_.push_back(&rb);
}

// Only marks the body, so several fixture changes in a row lead to one entry in the list.
void PhysicsWorld::BodyMassChanged(Rigidbody2D& rb) {
    if (rb.massDirty_ || !rb.wanted_) return;
    rb.massDirty_ = true;
    massDirty_.push_back(&rb);
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    if (!rb.body_ || rb.bodyType_ != BodyType::Dynamic) return;
    // Starts from the shapes as they are now, because Reshape rewrites outlines without Box2D
    // recomputing the mass. If the shapes give mass 4 and inertia 8 and mass_ is 2, the ratio is
    // 0.5 and the body gets mass 2 and inertia 4.
    rb.body_->ResetMassData();
    b2MassData data;
    rb.body_->GetMassData(&data);
    // Shapes give the centre and the spread of the mass; the designer gives its amount.
    float ratio = data.mass > 0 ? rb.mass_ / data.mass : 0;
    data.I *= ratio;
    data.mass = rb.mass_;
    rb.body_->SetMassData(&data);
}

void PhysicsWorld::AddMoving(Rigidbody2D& rb) {
    AddIndexed(moving_, rb, &Rigidbody2D::movingIndex_);
}
void PhysicsWorld::RemoveMoving(Rigidbody2D& rb) {
    RemoveIndexed(moving_, rb, &Rigidbody2D::movingIndex_);
}

void PhysicsWorld::UpdateFrozen(Rigidbody2D& rb) {
    bool frozen = rb.body_ && rb.bodyType_ == BodyType::Dynamic && (rb.freezeX_ || rb.freezeY_);
    // Checked before AddIndexed, which sets frozenIndex_: the position is taken only as the body
    // joins the list, not on later calls while it stays there.
    if (frozen && rb.frozenIndex_ < 0) rb.frozenAt_ = FromB2(rb.body_->GetPosition());
    if (frozen)
        AddIndexed(frozen_, rb, &Rigidbody2D::frozenIndex_);
    else
        RemoveIndexed(frozen_, rb, &Rigidbody2D::frozenIndex_);
}

}  // namespace engine
