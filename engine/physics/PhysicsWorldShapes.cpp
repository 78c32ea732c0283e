// PhysicsWorld: collider outlines in the frame of the body that carries them, and changes of
// size at run time (kept cheap: the fixture stays, only its outline is rewritten).
#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// Box2D merges polygon points closer than half its linear slop; we keep clear of that.
constexpr float kWeld = 0.003f;
}  // namespace

void PhysicsWorld::ColliderShapeChanged(Collider2D& c) {
    // A pending collider gets its new shape anyway when the flush builds its fixture.
    if (c.pending_ || !c.wanted_) return;
    // Needed before the fixture is looked at, since flushing and syncing can create or remove it.
    Prepare();
    if (!c.fixture_) {
        // It had no usable shape; the new one may do.
        c.pending_ = true;
        pendingColliders_.push_back(&c);
        havePending_ = true;
        return;
    }
    Reshape(c);
}

void PhysicsWorld::Placement(const Collider2D& c, float out[5]) const {
    const Transform& t = c.transform();
    Vector3 scale = t.lossyScale();
    out[3] = scale.x;
    out[4] = scale.y;
    if (!c.body_) {
        Vector3 p = t.position();
        out[0] = p.x, out[1] = p.y, out[2] = t.rotation();
    } else if (&c.body_->gameObject() == &c.gameObject()) {
        // Moving or turning the object therefore leaves these numbers alone; only a change of
        // scale shows.
        out[0] = out[1] = out[2] = 0;  // the body's own pose carries it
    } else {
        const Transform& frame = c.body_->transform();
        Vector3 d = t.position() - frame.position();
        // Turns the world offset back into the body's frame. For a body at (10, 0) turned 90
        // degrees and a collider at (10, 2), the offset (0, 2) becomes (2, 0).
        float r = -frame.rotation() * math::kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        out[0] = cs * d.x - sn * d.y, out[1] = sn * d.x + cs * d.y, out[2] = t.rotation() - frame.rotation();
    }
}

bool PhysicsWorld::BuildShape(const Collider2D& c, const GameObject& frame, b2PolygonShape& polygon,
                              b2CircleShape& circle, bool& isCircle) const {
    LocalShape local;
    if (!c.BuildLocalShape(local)) return false;
    const Transform& t = c.transform();
    Vector3 origin = frame.transform().position();
    float r = -frame.transform().rotation() * math::kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    // Goes through world space: the collider's transform is applied in full, then the frame's
    // position and rotation are undone. The frame's scale is not undone, because a Box2D body has
    // none and the outline must carry it.
    auto toFrame = [&](Vector2 p) {
        Vector3 w = t.TransformPoint(Vector3(p));
        float x = w.x - origin.x, y = w.y - origin.y;
        return b2Vec2(cs * x - sn * y, sn * x + cs * y);
    };
    if (local.kind == LocalShape::Kind::Circle) {
        Vector3 s = t.lossyScale();
        isCircle = true;
        circle.m_p = toFrame(local.center);
        // A circle cannot be stretched, so the larger axis counts, without its sign: radius 0.5 at
        // scale (2, -3) becomes 1.5. A scale of 0 on both axes gives radius 0 and no shape.
        circle.m_radius = local.radius * std::max(std::fabs(s.x), std::fabs(s.y));
        return circle.m_radius > 0;
    }
    b2Vec2 points[LocalShape::kMaxPoints];
    int n = 0;
    for (int i = 0; i < local.count; ++i) {
        b2Vec2 p = toFrame(local.points[i]);
        bool merged = false;
        for (int j = 0; j < n && !merged; ++j) merged = b2DistanceSquared(p, points[j]) < kWeld * kWeld;
        if (!merged) points[n++] = p;
    }
    if (n < 3) return false;
    float widest = 0;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            widest = std::max(widest, std::fabs(b2Cross(points[i] - points[0], points[j] - points[0])));
    if (widest < 1e-6f) return false;
    isCircle = false;
    polygon.Set(points, n);
    return true;
}

void PhysicsWorld::LogShapeProblem(Collider2D& c) {
    // One message per collider, however often its shape is tried again.
    if (c.shapeErrorLogged_) return;
    c.shapeErrorLogged_ = true;
    std::string problem = c.ShapeProblem();
    if (problem.empty()) problem = "its shape is too small or flat where it is placed";
    std::string cls = c.classInfo() ? c.classInfo()->name : "collider";
    scene_.log().Error(cls + " on \"" + c.Where() + "\": " + problem + "; it stays out of the physics world");
}

void PhysicsWorld::Reshape(Collider2D& c) {
    const GameObject& frame = c.body_ ? c.body_->gameObject() : c.gameObject();
    b2PolygonShape polygon;
    b2CircleShape circle;
    bool isCircle = false;
    if (!BuildShape(c, frame, polygon, circle, isCircle)) {
        size_t mark = contacts_->EndingMark();
        // The collider loses its fixture but stays wanted, so a later ColliderShapeChanged can
        // queue it again.
        DetachCollider(c);
        LogShapeProblem(c);
        contacts_->DeliverEnded(mark);
        return;
    }
    // The fixture keeps its contacts: only its outline changes.
    b2Shape* shape = c.fixture_->GetShape();
    // The new shape must be of the same kind as the one the fixture was made with; the casts rely
    // on it.
    if (isCircle)
        *static_cast<b2CircleShape*>(shape) = circle;
    else
        *static_cast<b2PolygonShape*>(shape) = polygon;
    b2Body* body = c.fixture_->GetBody();
    if (c.ownBody_) {
        Vector3 p = c.transform().position();
        // The outline was built relative to the object's present pose, so the own body has to
        // stand there too.
        body->SetTransform({p.x, p.y}, c.transform().rotation() * math::kDeg2Rad);
    } else {
        body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad-phase boxes
    }
    if (c.body_) BodyMassChanged(*c.body_);
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
    if (stepCount_ > 0) WakeOverlapping(c.fixture_);
    contacts_->TrackTrigger(c);
    // Records what the outline was built from, so that the same numbers do not count as a change.
    Placement(c, c.placed_);
}

}  // namespace engine
