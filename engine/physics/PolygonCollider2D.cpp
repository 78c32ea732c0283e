/*
 * Stores the corners of a polygon collider and turns them into a LocalShape. ProblemWith is the
 * single check behind both BuildLocalShape, which refuses bad points, and ShapeProblem, which
 * gives the reason in words. SetPoints itself stores whatever it is given, then calls
 * ShapeChanged.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points == points_) return;
    points_ = std::move(points);
    ShapeChanged();
}

std::string PolygonCollider2D::ProblemWith(const std::vector<Vector2>& points) {
    if (points.size() < 3 || points.size() > size_t(LocalShape::kMaxPoints))
        return "needs 3 to 8 points, got " + std::to_string(points.size());
    // Twice the area of the largest triangle with a corner at the first point: none for a line.
    float widest = 0;
    for (size_t i = 1; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j) {
            Vector2 a = points[i] - points[0], b = points[j] - points[0];
            widest = std::max(widest, std::fabs(a.x * b.y - a.y * b.x));
        }
    if (widest < 1e-5f) return "the points lie on one line and enclose no area";
    // Convex: walking the outline, every turn goes the same way.
    int sign = 0;
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = points[(i + 1) % n] - points[i], b = points[(i + 2) % n] - points[(i + 1) % n];
        float cross = a.x * b.y - a.y * b.x;
        // A point in the middle of a straight edge turns neither way, so it must not set or
        // contradict the sign.
        if (std::fabs(cross) < 1e-9f) continue;
        int s = cross > 0 ? 1 : -1;
        // Corners (0,0), (1,0), (0.2,0.2), (0,1) give crosses 0.2, then -0.6: the sign flips and
        // the outline is refused.
        if (sign != 0 && s != sign) return "the outline is not convex (split it into convex pieces)";
        sign = s;
    }
    return {};
}

bool PolygonCollider2D::BuildLocalShape(LocalShape& out) const {
    // Refusal leaves `out` untouched; past this line the count is between 3 and kMaxPoints.
    if (!ProblemWith(points_).empty()) return false;
    out.kind = LocalShape::Kind::Polygon;
    out.count = int(points_.size());
    Vector2 sum;
    for (size_t i = 0; i < points_.size(); ++i) {
        out.points[i] = points_[i] + offset_;
        sum += out.points[i];
    }
    // The average of the shifted corners, not the centre of area.
    out.center = sum / float(points_.size());
    return true;
}

std::string PolygonCollider2D::ShapeProblem() const {
    std::string problem = ProblemWith(points_);
    return problem.empty() ? problem : "points: " + problem;
}

void PolygonCollider2D::Register(Registry& registry) {
    registry.Register<PolygonCollider2D>("PolygonCollider2D")
        .Inherit<Collider2D>()
        .Field("points", &PolygonCollider2D::points_,
               "corners of a convex outline in local space, units (3 to 8 of them)");
}

}  // namespace engine
