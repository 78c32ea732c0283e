#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class Registry;

/// A circle of `radius` local units around `offset`; its radius grows with the larger of
/// the object's two scales.
class CircleCollider2D : public Collider2D {
public:
    /// Local units.
    float radius() const { return radius_; }
    void SetRadius(float radius);

    bool BuildLocalShape(LocalShape& out) const override;
    static void Register(Registry& registry);

protected:
    void CheckFields() override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
