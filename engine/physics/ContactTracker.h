#pragma once
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collision2D.h"

class b2World;

namespace engine {

class Collider2D;
class GameObject;
class LayerTable;
class Log;

/// Keeps one record per pair of touching colliders and turns them into the behaviours'
/// contact calls. During a Box2D step it only records (begin, end, contact points); after
/// the step it adds the trigger pairs Box2D does not look at (no dynamic body on either side)
/// from its own overlap pass, then delivers enter, stay and exit calls, so handlers may
/// create and destroy objects and colliders freely. A collider leaving the world ends its
/// contacts at once, while it still exists for the handlers to look at.
class ContactTracker final : public b2ContactListener, public b2ContactFilter {
public:
    ContactTracker(const LayerTable& layers, Log& log);

    /// Layers collide and the pair is not ignored.
    bool Allowed(const Collider2D& a, const Collider2D& b) const;

    // Box2D callbacks: record only.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    /// The overlap pass after a step: each collider of `active` (on kinematic or static
    /// rigid bodies, or moved through its transform) against the non-dynamic colliders its
    /// shape overlaps, wherever one of the two is a trigger.
    void RunOverlapPass(const b2World& world, const std::vector<Collider2D*>& active, uint64_t step);
    /// Keeps the pass's own tree of triggers on non-dynamic bodies up to date for `c` (after
    /// it enters the world, changes shape or its body changes type); solid colliders of the
    /// pass look only there, which is far smaller than the world's tree.
    void TrackTrigger(Collider2D& c);
    void UntrackTrigger(Collider2D& c);
    /// After a step: enter, stay (triggers, once per step) and exit calls.
    void Deliver(uint64_t step);

    /// Keeps the collider's contacts alive until `step` while Box2D rebuilds them (after a
    /// change of body type it reports them again one step later).
    void Hold(Collider2D& c, uint64_t step);
    /// Ends every contact of a collider leaving the world; the exit calls wait in a queue
    /// until DeliverEnded(mark) so the world is consistent before game code runs.
    size_t EndingMark() const { return ended_.size(); }
    void EndAll(Collider2D& c);
    void DeliverEnded(size_t mark);

    size_t liveCount() const { return live_.size(); }

private:
    struct Pair {
        Collider2D* a = nullptr;  // the collider with the lower serial
        Collider2D* b = nullptr;
        uint32_t generation = 1;
        int livePos = -1;  // place in live_, -1 when free
        bool trigger = false;
        bool box2d = false;     // Box2D reports the pair touching
        bool overlap = false;   // the own pass found the shapes overlapping
        bool enteredA = false;  // A's side had its enter call (and no exit yet)
        bool enteredB = false;
        uint64_t seenStep = 0;
        uint64_t holdUntil = 0;
        // Solid contacts, from A's side of Box2D's manifold: normal points from A to B.
        int pointCount = 0;
        Vector2 points[2];
        float separations[2] = {0, 0};
        Vector2 normal;
        Vector2 relativeVelocity;  // B's velocity minus A's when the contact began
    };
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        bool trigger;
        bool toA, toB;  // exits: the sides that had an enter call
        uint32_t pair;
        uint32_t generation;
        Collider2D* a;
        Collider2D* b;
        // Objects of the rigid bodies A and B moved with when the event was made: an exit
        // still reaches them after the collider has left its body.
        GameObject* bodyA;
        GameObject* bodyB;
    };
    Event MakeEvent(Kind kind, uint32_t index) const;
    /// The second side's enter (and at once its exit) of a pair the first side's enter ended.
    void DeliverLateEnter(const Event& e);

    uint32_t Find(const Collider2D& a, const Collider2D& b) const;
    uint32_t Acquire(Collider2D& a, Collider2D& b, bool trigger);
    void MarkOverlap(Collider2D& x, Collider2D& y, uint64_t step);
    void Release(uint32_t index);
    void Dispatch(const Event& e);
    void SendTrigger(Kind kind, Collider2D& own, GameObject* ownBody, Collider2D& other);
    void SendCollision(Kind kind, const Pair* pair, Collider2D& own, GameObject* ownBody, Collider2D& other,
                       bool ownIsA);
    bool Alive(const Event& e) const;
    friend struct OverlapQuery;

    const LayerTable& layers_;
    Log& log_;
    b2DynamicTree triggers_;
    std::vector<Pair> pool_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> live_;
    // Pairs the own pass holds (generation << 32 | index), checked after each pass for ending.
    std::vector<uint64_t> overlapping_;
    std::vector<uint64_t> overlapScratch_;
    std::vector<Event> events_;
    std::vector<Event> ended_;
};

}  // namespace engine
