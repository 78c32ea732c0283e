/*
 * Supplies a circle to the shared collider code, with the radius in local units; scaling is
 * applied by whoever uses the shape.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// Keeps a circle with radius 0 from collapsing to a point.
static constexpr float kMinRadius = 0.0025f;

void CircleCollider2D::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

bool CircleCollider2D::BuildLocalShape(LocalShape& out) const {
    out.kind = LocalShape::Kind::Circle;
    out.count = 0;
    out.center = offset_;
    // A radius of -2 is used as 2, though CheckFields still logs it.
    out.radius = std::max(std::fabs(radius_), kMinRadius);
    return true;
}

void CircleCollider2D::CheckFields() {
    if (radius_ <= 0)
        scene().log().Error("CircleCollider2D on \"" + Where() + "\": radius must be above 0, got " +
                            std::to_string(radius_));
}

void CircleCollider2D::Register(Registry& registry) {
    registry.Register<CircleCollider2D>("CircleCollider2D")
        .Inherit<Collider2D>()
        .Field("radius", &CircleCollider2D::radius_, "radius of the circle, units (above 0)");
}

}  // namespace engine
