#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class Registry;

/// A rectangle: `size` local units around `offset`, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
public:
    /// Width and height in local units.
    Vector2 size() const { return size_; }
    /// Setting the size it already has costs nothing, so it may be set every frame.
    void SetSize(Vector2 size);

    bool BuildLocalShape(LocalShape& out) const override;
    static void Register(Registry& registry);

protected:
    void CheckFields() override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
