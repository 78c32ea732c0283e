#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class Registry;

/// A convex polygon of 3 to 8 points in local units (slopes, wedges), shifted by `offset`.
/// Points that make no such shape are reported once and keep the collider out of the world.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

    bool BuildLocalShape(LocalShape& out) const override;
    static void Register(Registry& registry);
    /// Why these points make no usable shape, or empty when they do.
    static std::string ProblemWith(const std::vector<Vector2>& points);

    std::string ShapeProblem() const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
