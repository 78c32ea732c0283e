/*
 * Holds what the collider shapes share: the trigger flag and offset, joining and leaving the
 * physics world, and geometry tests. Changes are passed to PhysicsWorld only while world_ is set
 * and wanted_ is true; otherwise just the fields change. bounds and OverlapPoint ask the subclass
 * for its local outline and apply the current transform themselves, so they give answers without a
 * fixture.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::Collider2D() {
    pairs_.reserve(4);
}

Collider2D::~Collider2D() = default;

void Collider2D::Awake() {
    CheckFields();
}

void Collider2D::OnEnable() {
    world_ = scene().System<PhysicsWorld>();
    if (world_) world_->ColliderEnabled(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->ColliderDisabled(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (world_ && wanted_) world_->ColliderTriggerChanged(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // New data gets a fresh chance to be reported if it gives no usable shape.
    shapeErrorLogged_ = false;
    if (world_ && wanted_) world_->ColliderShapeChanged(*this);
}

Bounds Collider2D::bounds() const {
    const Transform& t = transform();
    Vector3 position = t.position();
    LocalShape s;
    // Without a usable shape the result is a box of zero size at the object's position.
    if (!BuildLocalShape(s)) return {position, {}};
    if (s.kind == LocalShape::Kind::Circle) {
        Vector3 c = t.TransformPoint(Vector3(s.center));
        Vector3 scale = t.lossyScale();
        // A circle stays a circle under uneven scale by taking the larger one; fabs keeps a
        // mirrored object's radius positive. Radius 0.5 with scale (-3, 2) gives 1.5.
        float r = s.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        return {{c.x, c.y, position.z}, {r, r, 0}};
    }
    Vector2 lo = t.TransformPoint(Vector3(s.points[0])).xy(), hi = lo;
    for (int i = 1; i < s.count; ++i) {
        Vector2 p = t.TransformPoint(Vector3(s.points[i])).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Bounds::FromMinMax(lo, hi, position.z);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    const Transform& t = transform();
    LocalShape s;
    if (!BuildLocalShape(s)) return false;
    if (s.kind == LocalShape::Kind::Circle) {
        Vector3 scale = t.lossyScale();
        float r = s.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        Vector2 d = point - t.TransformPoint(Vector3(s.center)).xy();
        return Vector2::Dot(d, d) <= r * r;
    }
    // Inside a convex outline every edge turns the same way around the point (either winding,
    // as a mirrored object reverses it).
    int sign = 0;
    for (int i = 0; i < s.count; ++i) {
        Vector2 a = t.TransformPoint(Vector3(s.points[i])).xy();
        Vector2 b = t.TransformPoint(Vector3(s.points[(i + 1) % s.count])).xy();
        float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        // A point on the line through an edge favours no side, so the other edges decide. For the
        // square (0,0), (1,0), (1,1), (0,1) and the point (2,0), the first edge gives 0, the
        // second -1 and the third 1, so the point is outside.
        if (cross == 0) continue;
        int side = cross > 0 ? 1 : -1;
        if (sign != 0 && side != sign) return false;
        sign = side;
    }
    return true;
}

std::string Collider2D::Where() const {
    std::string path = gameObject().name();
    // Walks up to the root, putting each parent's name in front.
    for (const Transform* p = transform().parent(); p; p = p->parent())
        path = p->gameObject().name() + "/" + path;
    return path;
}

GameObject& Collision2D::gameObject() const {
    return collider->gameObject();
}
Transform& Collision2D::transform() const {
    return collider->transform();
}
// The collider must not be null, here or in transform.
GameObject& RaycastHit2D::gameObject() const {
    return collider->gameObject();
}
Transform& RaycastHit2D::transform() const {
    return collider->transform();
}

void Collider2D::Register(Registry& registry) {
    registry.Abstract<Collider2D>("Collider2D")
        .Field("isTrigger", &Collider2D::isTrigger_,
               "reports overlaps as trigger events instead of pushing bodies apart")
        .Field("offset", &Collider2D::offset_, "shape centre relative to the object, units");
}

}  // namespace engine
