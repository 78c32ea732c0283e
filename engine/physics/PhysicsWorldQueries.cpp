// PhysicsWorld: ray casts and circle overlaps against layer masks.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// A ray "without end" still needs an end point for the broad phase; levels are far smaller.
constexpr float kFarthest = 1e5f;

struct Filter {
    uint32_t mask;
    bool hitTriggers;
    Collider2D* Accept(const b2Fixture* f) const {
        Collider2D* c = ColliderOf(f);
        if (!c) return nullptr;
        int layer = c->gameObject().layer();
        // The range check comes first because shifting a 32-bit value by 32 or more is undefined.
        // With mask 5 (layers 0 and 2), layer 2 passes and layer 1 does not.
        if (layer < 0 || layer >= 32 || !((mask >> unsigned(layer)) & 1u)) return nullptr;
        if (c->isTrigger() && !hitTriggers) return nullptr;
        return c;
    }
};

// Broad-phase proxies carry a b2FixtureProxy as user data. The child index is wanted only by ray
// casts, which test one child shape at a time.
b2Fixture* FixtureOf(const b2BroadPhase& broadPhase, int32 proxyId, int32* child = nullptr) {
    auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
    if (child) *child = proxy->childIndex;
    return proxy->fixture;
}

// Calls `visit(fixture)` for each fixture whose box meets the query box; stops when it
// returns false.
template <class F>
struct BoxVisitor {
    const b2BroadPhase* broadPhase;
    F visit;
    bool QueryCallback(int32 proxyId) { return visit(FixtureOf(*broadPhase, proxyId)); }
};
// Matches bounding boxes only, so visitors must make the exact test themselves.
template <class F>
void VisitBox(const b2BroadPhase& broadPhase, const b2AABB& box, F visit) {
    BoxVisitor<F> visitor{&broadPhase, std::move(visit)};
    broadPhase.Query(&visitor, box);
}

// Nearest hit: each closer hit shortens the ray; a collider holding the origin ends the search.
struct NearestRay {
    const b2BroadPhase* broadPhase;
    Filter filter;
    b2Vec2 direction;
    Collider2D* best = nullptr;
    float fraction = 1;
    b2Vec2 normal{0, 0};

    // The return value steers Box2D's tree: negative skips this fixture, 0 ends the search, and a
    // positive fraction cuts the ray there.
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        int32 child = 0;
        b2Fixture* f = FixtureOf(*broadPhase, proxyId, &child);
        Collider2D* c = filter.Accept(f);
        if (!c) return -1;  // not a candidate: the ray goes on unchanged
        // Tested before the ray cast because Box2D reports no hit for a ray that starts inside a
        // shape.
        if (f->TestPoint(input.p1)) {
            best = c;
            fraction = 0;
            normal = -direction;
            return 0;
        }
        b2RayCastOutput out;
        if (!f->RayCast(&out, input, child)) return -1;
        best = c;
        fraction = out.fraction;
        normal = out.normal;
        // Fractions stay relative to the full ray, so they can be compared. On a ray of 10 units a
        // hit at 0.4 cuts it to 4 units, and any later hit must be nearer.
        return out.fraction;
    }
};

// Every hit, keeping the nearest `room` of them.
struct AllRay {
    const b2BroadPhase* broadPhase;
    Filter filter;
    b2Vec2 direction;
    std::span<RaycastHit2D> out;
    int count = 0;
    float length = 0;

    void Keep(Collider2D* c, float fraction, b2Vec2 normal) {
        RaycastHit2D hit;
        hit.collider = c;
        hit.distance = fraction * length;
        hit.normal = FromB2(normal);
        if (size_t(count) < out.size()) {
            out[size_t(count++)] = hit;
            return;
        }
        // Once the buffer is full, a nearer hit replaces the farthest one kept. With room for two
        // and hits at 9, 2 and 5, the 9 gives way to the 5. The order is left loose until
        // RaycastAll sorts.
        auto farthest = std::max_element(out.begin(), out.end(),
                                         [](auto& a, auto& b) { return a.distance < b.distance; });
        if (farthest != out.end() && farthest->distance > hit.distance) *farthest = hit;
    }
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        int32 child = 0;
        b2Fixture* f = FixtureOf(*broadPhase, proxyId, &child);
        Collider2D* c = filter.Accept(f);
        if (!c) return -1;
        if (f->TestPoint(input.p1)) {
            Keep(c, 0, -direction);
        } else {
            b2RayCastOutput o;
            b2RayCastInput full = input;
            full.maxFraction = 1;
            if (f->RayCast(&o, full, child)) Keep(c, o.fraction, o.normal);
        }
        // Handing back the current limit leaves the ray at its length, so hits farther on are
        // still visited.
        return input.maxFraction;
    }
};

// Exact overlap of a circle with a shape: the distance between the circle's centre and the
// shape's core, without Box2D's polygon skin.
bool CircleOverlaps(const b2CircleShape& circle, const b2Fixture* f) {
    b2DistanceInput in;
    in.proxyA.Set(&circle, 0);
    in.proxyB.Set(f->GetShape(), 0);
    // The circle's centre is already in world units, so only the fixture's side needs a transform.
    in.transformA.SetIdentity();
    in.transformB = f->GetBody()->GetTransform();
    in.useRadii = false;
    b2SimplexCache cache;
    // b2Distance reads this cache as a starting point; a count of 0 tells it there is none.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    float reach = circle.m_radius + (f->GetType() == b2Shape::e_circle ? f->GetShape()->m_radius : 0.0f);
    // Radii are added by hand: circles of radius 1 and 0.5 with centres 1.4 apart overlap, as 1.4
    // < 1.5. The second test lets a query of radius 0 hit a shape that holds its centre, where the
    // distance is 0 and not below the reach.
    return out.distance < reach || out.distance <= 10 * b2_epsilon;
}
}  // namespace

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    Prepare();
    RaycastHit2D hit;
    float length = direction.Length();
    // The comparisons are negated so that NaN fails them too. An infinite distance passes and is
    // cut to kFarthest below.
    if (!(length > 1e-9f) || !(distance >= 0) || layerMask == 0) return hit;
    Vector2 dir = direction / length;
    float reach = std::min(distance, kFarthest);
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    Filter filter{layerMask, queriesHitTriggers_};
    // Box2D's tree ray cast needs two distinct end points, so a ray this short becomes a point
    // test.
    if (reach < 1e-6f) {
        // No length: only a collider holding the origin is hit.
        b2Vec2 p = ToB2(origin);
        VisitBox(broadPhase, b2AABB{p, p}, [&](b2Fixture* f) {
            Collider2D* c = filter.Accept(f);
            if (!c || !f->TestPoint(p)) return true;
            hit.collider = c;
            // The first accepted collider is enough; returning false stops the visit.
            return false;
        });
        if (hit) {
            hit.point = origin;
            hit.normal = -dir;
        }
        return hit;
    }
    NearestRay ray{&broadPhase, filter, ToB2(dir)};
    b2RayCastInput input{ToB2(origin), ToB2(origin + dir * reach), 1.0f};
    broadPhase.RayCast(&ray, input);
    if (!ray.best) return hit;
    hit.collider = ray.best;
    hit.distance = ray.fraction * reach;
    // ray.fraction counts along the shortened reach, hit.fraction along the distance asked for.
    // With 200000 asked, the reach is 100000; a hit halfway is at 50000 and gets 0.25. An endless
    // ray has no such share and gets 0.
    hit.fraction = distance > 0 && std::isfinite(distance) ? hit.distance / distance : 0;
    hit.point = origin + dir * hit.distance;
    hit.normal = FromB2(ray.normal);
    return hit;
}

int PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask,
                             std::span<RaycastHit2D> results) {
    Prepare();
    float length = direction.Length();
    // Unlike Raycast, a distance of 0 finds nothing here.
    if (!(length > 1e-9f) || !(distance > 0) || layerMask == 0 || results.empty()) return 0;
    Vector2 dir = direction / length;
    float reach = std::min(distance, kFarthest);
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    AllRay ray{&broadPhase, Filter{layerMask, queriesHitTriggers_}, ToB2(dir), results};
    ray.length = reach;
    b2RayCastInput input{ToB2(origin), ToB2(origin + dir * reach), 1.0f};
    broadPhase.RayCast(&ray, input);
    std::sort(results.begin(), results.begin() + ray.count,
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    // Points and fractions are worked out only for the hits that were kept.
    for (int i = 0; i < ray.count; ++i) {
        RaycastHit2D& h = results[size_t(i)];
        h.point = origin + dir * h.distance;
        h.fraction = std::isfinite(distance) ? h.distance / distance : 0;
    }
    return ray.count;
}

namespace {
// The box also covers corners the circle does not reach, hence the exact test in the visitors.
// Radius 0 gives a single point.
b2AABB BoxAround(Vector2 c, float r) {
    return b2AABB{{c.x - r, c.y - r}, {c.x + r, c.y + r}};
}
}  // namespace

// Returns the first match in broad-phase order, which need not be the nearest.
Collider2D* PhysicsWorld::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
    Prepare();
    if (layerMask == 0 || !(radius >= 0)) return nullptr;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    Filter filter{layerMask, queriesHitTriggers_};
    Collider2D* found = nullptr;
    VisitBox(world_->GetContactManager().m_broadPhase, BoxAround(center, radius), [&](b2Fixture* f) {
        Collider2D* c = filter.Accept(f);
        if (!c || !CircleOverlaps(circle, f)) return true;
        found = c;
        return false;
    });
    return found;
}

int PhysicsWorld::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask,
                                   std::span<Collider2D*> results) {
    Prepare();
    // The empty check matters: the visitor writes before it compares the count with the size, so
    // there must be room for the first match.
    if (layerMask == 0 || !(radius >= 0) || results.empty()) return 0;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    Filter filter{layerMask, queriesHitTriggers_};
    size_t count = 0;
    VisitBox(world_->GetContactManager().m_broadPhase, BoxAround(center, radius), [&](b2Fixture* f) {
        Collider2D* c = filter.Accept(f);
        if (c && CircleOverlaps(circle, f)) results[count++] = c;
        return count < results.size();
    });
    return int(count);
}

int PhysicsWorld::OverlapCircleCount(Vector2 center, float radius, uint32_t layerMask) {
    Prepare();
    if (layerMask == 0 || !(radius >= 0)) return 0;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    Filter filter{layerMask, queriesHitTriggers_};
    int count = 0;
    VisitBox(world_->GetContactManager().m_broadPhase, BoxAround(center, radius), [&](b2Fixture* f) {
        // A collider has one fixture with a single child shape, so it is counted once.
        if (Collider2D* c = filter.Accept(f); c && CircleOverlaps(circle, f)) ++count;
        return true;
    });
    return count;
}

}  // namespace engine
