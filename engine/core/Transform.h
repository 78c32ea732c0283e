#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// Place of a scene object: local position, rotation (degrees about z) and scale relative
/// to its parent, and the ordered list of its children. World values are derived on demand
/// and cached until something up the hierarchy moves.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    /// World position in world units.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 local);
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    /// World rotation about z, degrees counter-clockwise.
    float rotation() const;
    void SetRotation(float worldDegrees);
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    /// World scale (product of the scales up the hierarchy).
    Vector3 lossyScale() const;

    Transform* parent() const { return parent_; }
    /// Re-parents this transform; with `keepWorld` the world position, rotation and scale stay
    /// as they were (detaching keeps the world position). A null parent makes it a root.
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    /// Finds a direct child by name, or a descendant by a path of names joined with '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    /// Maps a point from local space into world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class Scene;
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1;  // x' = a*x + c*y + tx; y' = b*x + d*y + ty
        float tx = 0, ty = 0, z = 0;
        float rotation = 0;
        Vector3 scale{1, 1, 1};
    };
    const Affine& World() const;
    void Changed();
    void DetachFromParent();

    GameObject& owner_;
    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Affine world_{};
    mutable bool worldDirty_ = true;
};

}  // namespace engine
