/*
 * Supplies a rectangle as a four-point polygon for the shared collider code, which handles
 * placement and queries. Setting a new size goes through ShapeChanged so the physics world hears
 * of it.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// Smallest half-size a box keeps, so a box shrunk to nothing stays a valid shape.
static constexpr float kMinHalf = 0.0025f;

void BoxCollider2D::SetSize(Vector2 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

bool BoxCollider2D::BuildLocalShape(LocalShape& out) const {
    // The sign is dropped and a minimum applied: a width of -2 gives a half-width of 1, and 0
    // gives 0.0025.
    float hx = std::max(std::fabs(size_.x) * 0.5f, kMinHalf),
          hy = std::max(std::fabs(size_.y) * 0.5f, kMinHalf);
    out.kind = LocalShape::Kind::Polygon;
    out.count = 4;
    // Corners run counter-clockwise from the bottom left.
    out.points[0] = {offset_.x - hx, offset_.y - hy};
    out.points[1] = {offset_.x + hx, offset_.y - hy};
    out.points[2] = {offset_.x + hx, offset_.y + hy};
    out.points[3] = {offset_.x - hx, offset_.y + hy};
    out.center = offset_;
    return true;
}

// Reports a bad size but leaves the field as it is; BuildLocalShape copes with it.
void BoxCollider2D::CheckFields() {
    if (size_.x <= 0 || size_.y <= 0)
        scene().log().Error("BoxCollider2D on \"" + Where() + "\": size must be above 0 on both axes, got [" +
                            std::to_string(size_.x) + ", " + std::to_string(size_.y) + "]");
}

void BoxCollider2D::Register(Registry& registry) {
    registry.Register<BoxCollider2D>("BoxCollider2D")
        .Inherit<Collider2D>()
        .Field("size", &BoxCollider2D::size_, "width and height of the box, units (both above 0)");
}

}  // namespace engine
