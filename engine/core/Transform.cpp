/*
 * Keeps an object's place in the hierarchy as local values and works out its world place from them
 * on demand. Setters store a local value, converting world input through the parent, and then call
 * Changed, which marks the cached world place stale here and below. Readers go through World,
 * which refreshes the parent's cache before its own, so a fresh node has only fresh ancestors.
 * Code that writes a local value or the parent link must therefore end in Changed.
 */
#include "engine/core/Transform.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

const Transform::Affine& Transform::World() const {
    if (!worldDirty_) return world_;
    float rad = localRotation_ * math::kDeg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine local;
    // (a, b) is where the local x axis lands and (c, d) the y axis: turned by 90 degrees at scale
    // (2, 1) they are about (0, 2) and (-1, 0).
    local.a = cs * localScale_.x;
    local.b = sn * localScale_.x;
    local.c = -sn * localScale_.y;
    local.d = cs * localScale_.y;
    local.tx = localPosition_.x;
    local.ty = localPosition_.y;
    local.z = localPosition_.z;
    local.rotation = localRotation_;
    local.scale = localScale_;
    if (!parent_) {
        world_ = local;
    } else {
        const Affine& p = parent_->World();
        world_.a = p.a * local.a + p.c * local.b;
        world_.b = p.b * local.a + p.d * local.b;
        world_.c = p.a * local.c + p.c * local.d;
        world_.d = p.b * local.c + p.d * local.d;
        world_.tx = p.a * local.tx + p.c * local.ty + p.tx;
        world_.ty = p.b * local.tx + p.d * local.ty + p.ty;
        // Depth just adds up; the parent's scale and rotation don't touch it.
        world_.z = p.z + local.z;
        world_.rotation = p.rotation + local.rotation;
        world_.scale = {p.scale.x * local.scale.x, p.scale.y * local.scale.y, p.scale.z * local.scale.z};
    }
    worldDirty_ = false;
    return world_;
}

void Transform::Changed() {
    // Every descendant's cached world place is stale now; a node already stale has stale
    // descendants too, so the walk down can stop there.
    struct Mark {
        static void Down(Transform& t) {
            if (t.worldDirty_) return;
            t.worldDirty_ = true;
            for (Transform* c : t.children_) Down(*c);
        }
    };
    // Set without Down's early return, because SetParent may have marked this node already while
    // its children are still fresh.
    worldDirty_ = true;
    for (Transform* c : children_) Mark::Down(*c);
    owner_.scene().NoteMoved(owner_);
}

Vector3 Transform::position() const {
    const Affine& w = World();
    return {w.tx, w.ty, w.z};
}

void Transform::SetPosition(Vector3 world) {
    if (parent_) {
        // Under a parent at (10, 0), turned by 90 degrees and scaled by 2, world (10, 4) is stored
        // as local (2, 0).
        localPosition_ = parent_->InverseTransformPoint(world);
    } else {
        localPosition_ = world;
    }
    Changed();
}

void Transform::SetLocalPosition(Vector3 local) {
    localPosition_ = local;
    Changed();
}

float Transform::rotation() const {
    return World().rotation;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
    Changed();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Changed();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    Changed();
}

Vector3 Transform::lossyScale() const {
    return World().scale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Affine& w = World();
    return {w.a * local.x + w.c * local.y + w.tx, w.b * local.x + w.d * local.y + w.ty, w.z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Affine& w = World();
    float det = w.a * w.d - w.b * w.c;
    // A scale of 0 on x or y leaves nothing to invert. Returning 0 for both avoids dividing by
    // zero, and SetPosition then places the child on the parent's origin.
    if (std::fabs(det) < 1e-12f) return {0, 0, world.z - w.z};
    float x = world.x - w.tx, y = world.y - w.ty;
    return {(w.d * x - w.c * y) / det, (-w.b * x + w.a * y) / det, world.z - w.z};
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] == this) {
            siblings.erase(siblings.begin() + long(i));
            break;
        }
    }
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // A transform can't go under itself or its own descendant: World would climb such a loop
    // without end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // World values and activity are read while the old parent is still linked, since both may
    // differ afterwards.
    Vector3 worldPos = position();
    float worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = owner_.activeInHierarchy();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        if (parent_) {
            Vector3 ps = parent_->lossyScale();
            // World scale 3 under a parent of scale 2 gives local 1.5. A parent axis of 0 can't be
            // divided out, so the world value is stored as it is.
            localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                           ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                           ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
            localRotation_ = worldRot - parent_->rotation();
            worldDirty_ = true;
            localPosition_ = parent_->InverseTransformPoint(worldPos);
        } else {
            localScale_ = worldScale;
            localRotation_ = worldRot;
            localPosition_ = worldPos;
        }
    }
    Changed();
    owner_.scene().HierarchyActivityChanged(owner_, wasActive);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this node, so a transform counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    // Each round takes one name up to the next '/' and steps to the first child bearing it. With
    // two children of the same name the second is not tried, even if the rest of the path exists
    // only there.
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : node->children_) {
            if (c->owner_.name() == part) {
                next = c;
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(node == this ? nullptr : node);
}

}  // namespace engine
