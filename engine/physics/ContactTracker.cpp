/*
 * Turns touch reports into matched enter, stay and exit calls, using pooled records addressed by
 * index. Box2D's callbacks and the overlap pass reach a record through Find and Acquire and set
 * separate flags on it; Deliver compares those with the entered flags of each side to choose the
 * events and release finished records. In a step, RunOverlapPass must come before Deliver, with
 * the same step number. Handlers may release pairs that still have queued events, so a generation
 * number marks stale indices.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
constexpr uint32_t kNone = 0xFFFFFFFFu;

void EraseIndex(std::vector<uint32_t>& list, uint32_t value) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == value) {
            list[i] = list.back();
            list.pop_back();
            return;
        }
}
}  // namespace

ContactTracker::ContactTracker(const LayerTable& layers, Log& log) : layers_(layers), log_(log) {
    pool_.reserve(128);
    live_.reserve(128);
    events_.reserve(128);
    ended_.reserve(32);
    overlapping_.reserve(64);
    overlapScratch_.reserve(64);
}

bool ContactTracker::Allowed(const Collider2D& a, const Collider2D& b) const {
    if (!layers_.Collides(a.gameObject().layer(), b.gameObject().layer())) return false;
    // Both sides list an ignored pair, so the shorter list is enough.
    const Collider2D& list = a.ignored_.size() <= b.ignored_.size() ? a : b;
    SlotId other = &list == &a ? b.id() : a.id();
    for (SlotId id : list.ignored_)
        if (id == other) return false;
    return true;
}

bool ContactTracker::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider2D* a = ColliderOf(fa);
    const Collider2D* b = ColliderOf(fb);
    return a && b && Allowed(*a, *b);
}

// Scans the shorter pair list, so a collider with one contact is found quickly against ground that
// touches hundreds. Each listed record already involves `list`, so it is enough to match the other
// collider at either end.
uint32_t ContactTracker::Find(const Collider2D& a, const Collider2D& b) const {
    const Collider2D& list = a.pairs_.size() <= b.pairs_.size() ? a : b;
    const Collider2D* other = &list == &a ? &b : &a;
    for (uint32_t index : list.pairs_) {
        const Pair& p = pool_[index];
        if (p.a == other || p.b == other) return index;
    }
    return kNone;
}

// Reuses the last freed slot or grows the pool. Call it only after Find returned kNone, or the
// pair gets two records. Growth may move the pool, so no reference into pool_ may be held across
// this call.
uint32_t ContactTracker::Acquire(Collider2D& a, Collider2D& b, bool trigger) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = uint32_t(pool_.size());
        pool_.emplace_back();
    }
    Pair& p = pool_[index];
    // Makes the roles independent of argument order: serials 9 and 4 give A = 4 and B = 9 either
    // way.
    bool aFirst = a.serial_ < b.serial_;
    p.a = aFirst ? &a : &b;
    p.b = aFirst ? &b : &a;
    p.trigger = trigger;
    p.livePos = int(live_.size());
    live_.push_back(index);
    a.pairs_.push_back(index);
    b.pairs_.push_back(index);
    return index;
}

// Fills the gap in live_ with the last index: releasing 4 from {4, 7, 9} leaves {9, 7}, and record
// 9 gets livePos 0. A record that is itself last is simply popped.
void ContactTracker::Release(uint32_t index) {
    Pair& p = pool_[index];
    EraseIndex(p.a->pairs_, index);
    EraseIndex(p.b->pairs_, index);
    uint32_t moved = live_.back();
    live_[size_t(p.livePos)] = moved;
    pool_[moved].livePos = p.livePos;
    live_.pop_back();
    // The generation survives the reset, one higher, so events and overlap entries made for the
    // old pair no longer match when the slot is reused.
    uint32_t generation = p.generation + 1;
    p = Pair{};
    p.generation = generation;
    free_.push_back(index);
}

void ContactTracker::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* ca = ColliderOf(fa);
    Collider2D* cb = ColliderOf(fb);
    if (!ca || !cb) return;
    bool trigger = fa->IsSensor() || fb->IsSensor();
    // A record may already exist from the overlap pass or from a hold. It keeps its entered flags,
    // so Deliver does not announce a second enter.
    uint32_t index = Find(*ca, *cb);
    if (index == kNone) index = Acquire(*ca, *cb, trigger);
    Pair& p = pool_[index];
    p.box2d = true;
    p.trigger = trigger;
    if (trigger) return;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    // Box2D's normal points from its fixture A to B; keep it from our A (lower serial) to B.
    bool flip = p.a != ca;
    // If fixture A's collider has serial 9 and fixture B's has 4, our A is fixture B's collider,
    // and a Box2D normal of (0, 1) is stored as (0, -1).
    p.normal = flip ? Vector2{-world.normal.x, -world.normal.y} : Vector2{world.normal.x, world.normal.y};
    p.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < p.pointCount && i < 2; ++i) {
        p.points[i] = {world.points[i].x, world.points[i].y};
        p.separations[i] = world.separations[i];
    }
    // Swapped like the normal, and read before this contact is solved, so the velocities still
    // show the approach.
    b2Vec2 va = (flip ? fb : fa)->GetBody()->GetLinearVelocity();
    b2Vec2 vb = (flip ? fa : fb)->GetBody()->GetLinearVelocity();
    p.relativeVelocity = {vb.x - va.x, vb.y - va.y};
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb) return;
    // The record stays until Deliver. A contact that ends and begins again before then gives no
    // exit or enter, and a new one that has already ended is dropped without calls.
    if (uint32_t index = Find(*ca, *cb); index != kNone) pool_[index].box2d = false;
}

// Queues the pair for checking once, when the overlap starts; later steps only refresh seenStep,
// by which RunOverlapPass notices separation.
void ContactTracker::MarkOverlap(Collider2D& x, Collider2D& y, uint64_t step) {
    uint32_t index = Find(x, y);
    if (index == kNone) index = Acquire(x, y, true);
    Pair& p = pool_[index];
    if (!p.overlap) {
        p.overlap = true;
        // Generation 2 and index 5 give 0x200000005.
        overlapping_.push_back(uint64_t(p.generation) << 32 | index);
    }
    p.seenStep = step;
}

// Broad-phase callback of the overlap pass: `x` against every shape its box touches, in the
// world's tree (x a trigger) or in the tree of non-dynamic triggers (x solid).
struct OverlapQuery {
    ContactTracker* tracker;
    const b2BroadPhase* broadPhase;
    const b2DynamicTree* tree;
    Collider2D* x;
    b2Fixture* fx;
    uint64_t step;

    // Returning true continues the query, so a rejected shape is merely skipped.
    bool QueryCallback(int32 proxyId) {
        b2Fixture* fy = tree ? static_cast<b2Fixture*>(tree->GetUserData(proxyId))
                             : static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId))->fixture;
        Collider2D* y = ColliderOf(fy);
        if (fy == fx || !y) return true;
        b2Body* by = fy->GetBody();
        // Box2D itself looks after every pair with a dynamic body.
        if (by->GetType() == b2_dynamicBody || by == fx->GetBody()) return true;
        if (!x->isTrigger_ && !y->isTrigger_) return true;
        if (&x->gameObject() == &y->gameObject()) return true;
        // Both in the pass: the lower serial's turn reports the pair.
        if (y->activeIndex_ >= 0 && y->serial_ < x->serial_) return true;
        if (!tracker->Allowed(*x, *y)) return true;
        // The trees compare enlarged boxes only, so the exact shapes decide, after the cheaper
        // tests.
        if (!b2TestOverlap(fx->GetShape(), 0, fy->GetShape(), 0, fx->GetBody()->GetTransform(),
                           by->GetTransform()))
            return true;
        tracker->MarkOverlap(*x, *y, step);
        return true;
    }
};

// Creates, moves or removes the proxy to match the collider's present state; a negative
// triggerProxy_ means it has none.
void ContactTracker::TrackTrigger(Collider2D& c) {
    bool wanted = c.fixture_ && c.isTrigger_ && c.fixture_->GetBody()->GetType() != b2_dynamicBody;
    if (!wanted) {
        UntrackTrigger(c);
        return;
    }
    const b2AABB& box = c.fixture_->GetAABB(0);
    if (c.triggerProxy_ < 0)
        c.triggerProxy_ = triggers_.CreateProxy(box, c.fixture_);
    else
        triggers_.MoveProxy(c.triggerProxy_, box, b2Vec2_zero);
}

void ContactTracker::UntrackTrigger(Collider2D& c) {
    if (c.triggerProxy_ < 0) return;
    triggers_.DestroyProxy(c.triggerProxy_);
    c.triggerProxy_ = -1;
}

void ContactTracker::RunOverlapPass(const b2World& world, const std::vector<Collider2D*>& active,
                                    uint64_t step) {
    // Triggers of the pass have moved (they are the only non-dynamic ones that do).
    for (Collider2D* x : active)
        if (x->triggerProxy_ >= 0)
            triggers_.MoveProxy(x->triggerProxy_, x->fixture_->GetAABB(0), b2Vec2_zero);
    OverlapQuery query{this, &world.GetContactManager().m_broadPhase, nullptr, nullptr, nullptr, step};
    for (Collider2D* x : active) {
        if (!x->fixture_) continue;
        query.x = x;
        query.fx = x->fixture_;
        if (x->isTrigger_) {
            query.tree = nullptr;
            query.broadPhase->Query(&query, x->fixture_->GetAABB(0));
        } else {
            query.tree = &triggers_;
            triggers_.Query(&query, x->fixture_->GetAABB(0));
        }
    }
    // Keeps the pairs still overlapping. One last seen in step 41 loses its flag in step 42, and
    // Deliver then ends it unless Box2D or a hold keeps it. An entry with an old generation is
    // dropped without touching the slot's new pair.
    overlapScratch_.clear();
    for (uint64_t entry : overlapping_) {
        Pair& p = pool_[uint32_t(entry)];
        if (p.generation != uint32_t(entry >> 32) || !p.overlap) continue;
        if (p.seenStep != step) {
            p.overlap = false;
            continue;
        }
        overlapScratch_.push_back(entry);
    }
    overlapping_.swap(overlapScratch_);
}

void ContactTracker::Hold(Collider2D& c, uint64_t step) {
    for (uint32_t index : c.pairs_) pool_[index].holdUntil = std::max(pool_[index].holdUntil, step);
}

namespace {
GameObject* BodyObjectOf(const Collider2D& c) {
    const Rigidbody2D* rb = c.attachedRigidbody();
    return rb ? &rb->gameObject() : nullptr;
}
}  // namespace

// An exit event must be made before Release, which wipes the flags and pointers copied here.
ContactTracker::Event ContactTracker::MakeEvent(Kind kind, uint32_t index) const {
    const Pair& p = pool_[index];
    return {kind,         p.trigger, p.enteredA, p.enteredB,         index,
            p.generation, p.a,       p.b,        BodyObjectOf(*p.a), BodyObjectOf(*p.b)};
}

// Collects events first and calls handlers afterwards, because a handler may release records and
// reorder live_ during the scan. An Enter event is made while either side still lacks its call,
// and Dispatch skips a side that had it. A solid pair that both sides have entered is silent until
// it ends.
void ContactTracker::Deliver(uint64_t step) {
    events_.clear();
    for (size_t i = 0; i < live_.size();) {
        uint32_t index = live_[i];
        Pair& p = pool_[index];
        Event e = MakeEvent(Kind::Enter, index);
        if (p.box2d || p.overlap || p.holdUntil >= step) {
            if (!p.enteredA || !p.enteredB) {
                events_.push_back(e);
            } else if (p.trigger) {
                e.kind = Kind::Stay;
                events_.push_back(e);
            }
            ++i;
        } else {
            // Release swaps the last live pair into place i, so i stays.
            if (p.enteredA || p.enteredB) {
                e.kind = Kind::Exit;
                events_.push_back(e);
            }
            Release(index);
        }
    }
    for (size_t i = 0; i < events_.size(); ++i) {
        Event e = events_[i];
        Dispatch(e);
    }
}

// Release takes the index out of c.pairs_, which is what ends this loop. A pair that neither side
// has entered leaves no exit.
void ContactTracker::EndAll(Collider2D& c) {
    while (!c.pairs_.empty()) {
        uint32_t index = c.pairs_.back();
        const Pair& p = pool_[index];
        if (p.enteredA || p.enteredB) ended_.push_back(MakeEvent(Kind::Exit, index));
        Release(index);
    }
}

void ContactTracker::DeliverEnded(size_t mark) {
    // A handler may end more contacts; those are queued after `end` and delivered (and
    // trimmed) by their own call before this loop goes on.
    size_t end = ended_.size();
    // With mark 2 and five entries, this delivers entries 2 to 4 and cuts the queue back to 2,
    // leaving the earlier ones to an outer call. The event is copied because a handler may grow
    // ended_ and move its storage.
    for (size_t i = mark; i < end; ++i) {
        Event e = ended_[i];
        Dispatch(e);
    }
    ended_.resize(mark);
}

bool ContactTracker::Alive(const Event& e) const {
    const Pair& p = pool_[e.pair];
    return p.generation == e.generation && p.livePos >= 0;
}

void ContactTracker::Dispatch(const Event& e) {
    // Exits rely on the flags and bodies stored in the event, without an Alive check, because
    // their record was released before delivery.
    if (e.kind == Kind::Exit) {
        if (e.trigger) {
            if (e.toA) SendTrigger(Kind::Exit, *e.a, e.bodyA, *e.b);
            if (e.toB) SendTrigger(Kind::Exit, *e.b, e.bodyB, *e.a);
        } else {
            if (e.toA) SendCollision(Kind::Exit, nullptr, *e.a, e.bodyA, *e.b, true);
            if (e.toB) SendCollision(Kind::Exit, nullptr, *e.b, e.bodyB, *e.a, false);
        }
        return;
    }
    // A handler on one side may end the pair. When the first side's enter call ends it at
    // once (its collider switched off: an enemy killed by a projectile), the second side still
    // hears the contact that began, followed by its end, so both sides of a hit react to it.
    for (int side = 0; side < 2; ++side) {
        if (!Alive(e)) {
            // toB tells whether B had entered when the event was made, so a side already told is
            // not told again.
            if (side == 1 && e.kind == Kind::Enter && !e.toB && !e.a->destroyed() && !e.b->destroyed())
                DeliverLateEnter(e);
            return;
        }
        // Looked up anew for each side, since the first side's handler may have grown the pool and
        // moved its records.
        Pair& p = pool_[e.pair];
        bool& entered = side == 0 ? p.enteredA : p.enteredB;
        if (e.kind == Kind::Enter) {
            if (entered) continue;
            // Set before the handler runs, so that if it ends the pair, EndAll sees the flag and
            // queues this side's exit.
            entered = true;
        } else if (!entered) {
            continue;
        }
        Collider2D& own = side == 0 ? *e.a : *e.b;
        Collider2D& other = side == 0 ? *e.b : *e.a;
        if (e.trigger)
            SendTrigger(e.kind, own, BodyObjectOf(own), other);
        else
            SendCollision(e.kind, &p, own, BodyObjectOf(own), other, side == 0);
    }
}

namespace {
// The objects told about a contact of `own`: its object, and the object of the rigid body it
// moves with when that is another one (a body made of its children's colliders).
template <class F>
void ForEachReceiver(Collider2D& own, GameObject* ownBody, Log& log, F&& call) {
    if (own.gameObject().scene().clearing()) return;  // a scene load ends contacts silently
    // A rigid body on the collider's own object leaves the second entry null, so that object is
    // told once.
    GameObject* objects[2] = {&own.gameObject(), ownBody != &own.gameObject() ? ownBody : nullptr};
    for (GameObject* o : objects) {
        if (!o) continue;
        // Index loop: a handler may add components to its object.
        for (size_t i = 0; i < o->components().size(); ++i) {
            if (o->destroyed()) break;
            Component* c = o->components()[i].get();
            // One added by a handler of this very contact waits for its Start like any other.
            if (c->destroyed() || !c->started()) continue;
            try {
                call(*c);
            } catch (const std::exception& ex) {
                log.Error("contact handler of \"" + o->name() + "\" failed: " + ex.what());
            }
        }
    }
}

Vector2 VelocityOf(const Collider2D& c) {
    const Rigidbody2D* rb = c.attachedRigidbody();
    return rb ? rb->velocity() : Vector2{};
}
}  // namespace

// Works from the event alone, as the record is gone. The exit is sent here because B was not
// marked as entered when the pair ended, so the queued exit leaves B out.
void ContactTracker::DeliverLateEnter(const Event& e) {
    GameObject* body = e.bodyB;
    if (e.trigger) {
        SendTrigger(Kind::Enter, *e.b, body, *e.a);
        if (!e.a->destroyed() && !e.b->destroyed()) SendTrigger(Kind::Exit, *e.b, body, *e.a);
    } else {
        // The pair's contact points are gone with it.
        SendCollision(Kind::Enter, nullptr, *e.b, body, *e.a, false);
        if (!e.a->destroyed() && !e.b->destroyed())
            SendCollision(Kind::Exit, nullptr, *e.b, body, *e.a, false);
    }
}

void ContactTracker::SendTrigger(Kind kind, Collider2D& own, GameObject* ownBody, Collider2D& other) {
    ForEachReceiver(own, ownBody, log_, [&](Component& c) {
        switch (kind) {
            case Kind::Enter:
                c.OnTriggerEnter2D(other);
                break;
            case Kind::Stay:
                c.OnTriggerStay2D(other);
                break;
            case Kind::Exit:
                c.OnTriggerExit2D(other);
                break;
        }
    });
}

void ContactTracker::SendCollision(Kind kind, const Pair* pair, Collider2D& own, GameObject* ownBody,
                                   Collider2D& other, bool ownIsA) {
    Collision2D collision;
    collision.collider = &other;
    collision.ownCollider = &own;
    collision.rigidbody = other.attachedRigidbody();
    if (pair && kind == Kind::Enter) {
        // Stored data is seen from A and is turned for the receiver: normal towards `own`,
        // velocity as other minus own. If A rests and B falls at (0, -5), A is given (0, -5) and B
        // (0, 5).
        float towardsOwn = ownIsA ? -1.0f : 1.0f;
        collision.relativeVelocity = pair->relativeVelocity * (ownIsA ? 1.0f : -1.0f);
        collision.contactCount = pair->pointCount;
        for (int i = 0; i < pair->pointCount && i < 2; ++i)
            collision.contacts[size_t(i)] = {pair->points[i], pair->normal * towardsOwn,
                                             pair->separations[i]};
    } else {
        // Exits and late enters use the present velocities and fill in no contact points; a
        // collider without a rigid body counts as still.
        collision.relativeVelocity = VelocityOf(other) - VelocityOf(own);
    }
    // `pair` is not read from here on, since a handler may release it or move the pool; handlers
    // get the copied values.
    ForEachReceiver(own, ownBody, log_, [&](Component& c) {
        if (kind == Kind::Enter)
            c.OnCollisionEnter2D(collision);
        else if (kind == Kind::Exit)
            c.OnCollisionExit2D(collision);
    });
}

}  // namespace engine
