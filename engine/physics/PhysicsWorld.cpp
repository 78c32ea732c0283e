/*
 * Runs a scene's Box2D world and carries positions both ways between transforms and bodies.
 * SyncTransforms pushes the game's moves into bodies and colliders, walking down from each moved
 * object; OnFixedStep advances the simulation, writes the results to the transforms and lets the
 * contact tracker call handlers last. The synced position and rotation kept on each rigid body let
 * both directions skip what has not changed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Scene& scene, const PhysicsSettings& s) : scene_(scene), layers_(scene.layers()) {
    world_ = std::make_unique<b2World>(ToB2(s.gravity));
    contacts_ = std::make_unique<ContactTracker>(layers_, scene.log());
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(contacts_.get());
    world_->SetAllowSleeping(s.allowSleeping);
    queriesHitTriggers_ = s.queriesHitTriggers;
    velocityIterations_ = s.velocityIterations;
    positionIterations_ = s.positionIterations;
}

PhysicsWorld::~PhysicsWorld() {
    // The scene takes its objects down first; whatever is left forgets the world quietly.
    world_->SetContactListener(nullptr);
    for (auto& [object, parts] : nodes_) {
        (void)object;
        for (Collider2D* c : parts.colliders) {
            // Colliders and bodies that outlive the world would otherwise keep pointers into freed
            // Box2D memory and indices into a pool that is gone.
            c->fixture_ = nullptr;
            c->ownBody_ = nullptr;
            c->body_ = nullptr;
            c->world_ = nullptr;
            c->pairs_.clear();
            c->activeIndex_ = c->triggerProxy_ = -1;
        }
        if (parts.body) {
            parts.body->body_ = nullptr;
            parts.body->world_ = nullptr;
        }
    }
}

Vector2 PhysicsWorld::gravity() const {
    return FromB2(world_->GetGravity());
}
void PhysicsWorld::SetGravity(Vector2 gravity) {
    world_->SetGravity(ToB2(gravity));
}
int PhysicsWorld::bodyCount() const {
    return world_->GetBodyCount();
}
size_t PhysicsWorld::contactCount() const {
    return contacts_->liveCount();
}
bool PhysicsWorld::movedEmpty() const {
    return scene_.MovedObjects().empty();
}

void PhysicsWorld::OnFixedStep(float step) {
    Prepare();
    PreStep(step);
    world_->Step(step, velocityIterations_, positionIterations_);
    // Raised before delivery, so the overlap pass and Deliver both use the number of the step just
    // finished.
    ++stepCount_;
    PostStep();
    WriteBack();
    // Our own writes are not game moves: they must not come back as syncs.
    scene_.ClearMoved();
    contacts_->RunOverlapPass(*world_, active_, stepCount_);
    contacts_->Deliver(stepCount_);
}

void PhysicsWorld::PreStep(float) {
    // Mass comes first because the frozen bodies below use GetMass() to cancel gravity.
    for (Rigidbody2D* rb : massDirty_) {
        rb->massDirty_ = false;
        ApplyMass(*rb);
    }
    massDirty_.clear();
    b2Vec2 g = world_->GetGravity();
    // A frozen axis starts the step at rest with its share of gravity and force cancelled,
    // so the solver leaves it where it is; PostStep undoes what contacts did to it.
    for (Rigidbody2D* rb : frozen_) {
        b2Body* b = rb->body_;
        b2Vec2 v = b->GetLinearVelocity();
        b2Vec2 f = ToB2(rb->force_);
        float m = b->GetMass();
        if (rb->freezeX_) {
            v.x = 0;
            f.x = -m * g.x * rb->gravityScale_;
        }
        if (rb->freezeY_) {
            v.y = 0;
            // With mass 2, gravity -9.81 and scale 1 this is +19.62, the exact opposite of the
            // weight Box2D adds.
            f.y = -m * g.y * rb->gravityScale_;
        }
        b->SetLinearVelocity(v);
        // Wakes the body only for a queued force, so a resting frozen body can stay asleep.
        b->ApplyForceToCenter(f, rb->force_.x != 0 || rb->force_.y != 0);
        // Cleared so that a body also listed in forced_ does not get the same force twice.
        rb->force_ = {};
        rb->frozenAt_ = FromB2(b->GetPosition());
    }
    for (Rigidbody2D* rb : forced_) {
        rb->forceQueued_ = false;
        // Force queued for a body that is gone or no longer dynamic is dropped, not saved for
        // later.
        if (rb->body_ && rb->bodyType_ == BodyType::Dynamic && (rb->force_.x != 0 || rb->force_.y != 0))
            rb->body_->ApplyForceToCenter(ToB2(rb->force_), true);
        rb->force_ = {};
    }
    forced_.clear();
}

void PhysicsWorld::PostStep() {
    for (Rigidbody2D* rb : frozen_) {
        b2Body* b = rb->body_;
        b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
        bool moved = (rb->freezeX_ && p.x != rb->frozenAt_.x) || (rb->freezeY_ && p.y != rb->frozenAt_.y);
        if (rb->freezeX_) {
            p.x = rb->frozenAt_.x;
            v.x = 0;
        }
        if (rb->freezeY_) {
            p.y = rb->frozenAt_.y;
            v.y = 0;
        }
        // SetTransform also updates the broad phase, so it is called only after real drift: a body
        // frozen at x = 3 and pushed to 3.2 returns to 3, with a free y left as solved.
        if (moved) b->SetTransform(p, b->GetAngle());
        b->SetLinearVelocity(v);
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* rb : moving_) {
        b2Body* b = rb->body_;
        if (!b->IsAwake()) continue;
        Vector2 p = FromB2(b->GetPosition());
        float degrees = b->GetAngle() * math::kRad2Deg;
        Transform& t = rb->transform();
        // Remembering what was written lets SyncBody recognise it and not push it back into the
        // body.
        if (p != rb->syncedPosition_) {
            t.SetPosition({p.x, p.y, t.position().z});
            rb->syncedPosition_ = p;
        }
        if (degrees != rb->syncedRotation_) {
            t.SetRotation(degrees);
            rb->syncedRotation_ = degrees;
        }
    }
}

void PhysicsWorld::SyncTransforms() {
    if (havePending_) FlushPending();
    // Exits of contacts ended after this mark wait for DeliverEnded below, when the moved objects
    // are in place.
    size_t mark = contacts_->EndingMark();
    auto& moved = scene_.MovedObjects();
    for (size_t i = 0; i < moved.size(); ++i)
        if (!moved[i]->destroyed()) SyncNode(*moved[i]);
    scene_.ClearMoved();
    // Colliders that changed hands (a new parent) go back in at their new place.
    if (havePending_) FlushPending();
    contacts_->DeliverEnded(mark);
}

// Children are visited even when the object has no physics parts. A body reached twice, through
// its parent and through the moved list, is found unchanged the second time.
void PhysicsWorld::SyncNode(GameObject& object) {
    if (auto it = nodes_.find(&object); it != nodes_.end()) {
        if (Rigidbody2D* rb = it->second.body; rb && rb->body_) SyncBody(*rb);
        for (Collider2D* c : it->second.colliders) SyncCollider(*c);
    }
    // A moved parent carries its children's shapes along.
    for (Transform* child : object.transform().children()) SyncNode(child->gameObject());
}

void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
    Transform& t = rb.transform();
    Vector3 p = t.position();
    float degrees = t.rotation();
    if (p.x == rb.syncedPosition_.x && p.y == rb.syncedPosition_.y && degrees == rb.syncedRotation_) return;
    rb.body_->SetTransform({p.x, p.y}, degrees * math::kDeg2Rad);
    rb.syncedPosition_ = p.xy();
    rb.syncedRotation_ = degrees;
    rb.frozenAt_ = p.xy();
    if (rb.bodyType_ != BodyType::Static) {
        rb.body_->SetAwake(true);
    } else {
        // Moving a static body does not wake what sleeps at its new place, so that is done by
        // hand. SetTransform has already updated the boxes this query uses.
        for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext()) WakeOverlapping(f);
    }
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
    if (!c.fixture_) return;
    // A new parent matters only if it leads to another body. The collider is then detached and
    // queued for the second flush in SyncTransforms.
    if (c.transform().parent() != c.placedParent_) {
        c.placedParent_ = c.transform().parent();
        if (AttachTarget(c) != c.body_) {
            DetachCollider(c);
            c.pending_ = true;
            pendingColliders_.push_back(&c);
            havePending_ = true;
            return;
        }
    }
    float now[5];
    Placement(c, now);
    if (std::equal(now, now + 5, c.placed_)) return;
    bool scaled = now[3] != c.placed_[3] || now[4] != c.placed_[4];
    if (c.ownBody_) {
        // A plain collider moved by its transform becomes a kinematic body: Box2D then
        // reports its contacts with sleeping bodies, and the overlap pass its triggers.
        if (!c.transformDriven_) {
            c.transformDriven_ = true;
            ChangeType(c.ownBody_, b2_kinematicBody);
            UpdateActive(c);
        }
        c.ownBody_->SetTransform({now[0], now[1]}, now[2] * math::kDeg2Rad);
        c.ownBody_->SetAwake(true);
        // A move or turn is complete once the own body has it. A change of scale, or any change to
        // a collider without its own body, goes on to Reshape.
        if (!scaled) {
            std::copy(now, now + 5, c.placed_);
            return;
        }
    }
    Reshape(c);
}

// SetType destroys the body's contacts, so the hold and the wake must come before it: the hold
// prevents a false exit and enter, and WakeTouching needs the contact list. At step count 10 the
// hold covers deliveries 11 and 12.
void PhysicsWorld::ChangeType(b2Body* body, int type) {
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        if (Collider2D* c = ColliderOf(f)) contacts_->Hold(*c, stepCount_ + 2);
    WakeTouching(body);
    body->SetType(b2BodyType(type));
    if (type != b2_staticBody) body->SetAwake(true);
}

void PhysicsWorld::WakeTouching(b2Body* body) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

namespace {
struct WakeQuery {
    const b2BroadPhase* broadPhase;
    // Overlapping boxes are enough here, so a body that is merely close may be woken too.
    bool QueryCallback(int32 proxyId) {
        b2Body* b = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId))->fixture->GetBody();
        if (b->GetType() == b2_dynamicBody && !b->IsAwake()) b->SetAwake(true);
        return true;
    }
};
}  // namespace

void PhysicsWorld::WakeOverlapping(b2Fixture* fixture) {
    WakeQuery query{&world_->GetContactManager().m_broadPhase};
    query.broadPhase->Query(&query, fixture->GetAABB(0));
}

void PhysicsWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    // Returning when the state already matches also keeps an id from being listed twice.
    if (&a == &b || GetIgnoreCollision(a, b) == ignore) return;
    auto drop = [](std::vector<SlotId>& list, SlotId id) {
        list.erase(std::remove(list.begin(), list.end(), id), list.end());
    };
    // Entries for colliders that are gone would pile up on long-lived ground colliders.
    auto prune = [this](std::vector<SlotId>& list) {
        if (list.size() < 8) return;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](SlotId id) { return !scene_.ResolveComponent(id); }),
                   list.end());
    };
    if (ignore) {
        prune(a.ignored_);
        prune(b.ignored_);
        a.ignored_.push_back(b.id());
        b.ignored_.push_back(a.id());
    } else {
        drop(a.ignored_, b.id());
        drop(b.ignored_, a.id());
    }
    // Refilter makes Box2D ask ShouldCollide again, so the change also reaches colliders that are
    // already touching.
    if (a.fixture_) a.fixture_->Refilter();
    if (b.fixture_) b.fixture_->Refilter();
}

// Either list will do because IgnoreCollision writes both, and pruning removes only ids that no
// longer resolve.
bool PhysicsWorld::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    const Collider2D& list = a.ignored_.size() <= b.ignored_.size() ? a : b;
    SlotId other = &list == &a ? b.id() : a.id();
    return std::find(list.ignored_.begin(), list.ignored_.end(), other) != list.ignored_.end();
}

}  // namespace engine
