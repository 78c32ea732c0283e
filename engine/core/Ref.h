#pragma once
#include <cstdint>
#include <type_traits>

namespace engine {

class Scene;
class GameObject;
class Component;

/// A slot index and the generation it had when the reference was taken. A slot's generation
/// changes when its object or component is destroyed, so a stale reference is detected.
struct SlotId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never a live generation: the empty reference
    constexpr bool operator==(const SlotId&) const = default;
};

/// Resolves slots to live objects and components; implemented by Scene.
GameObject* ResolveObject(const Scene* scene, SlotId id);
Component* ResolveComponent(const Scene* scene, SlotId id);

/// A reference to a scene object or a component that reads as empty once its target is
/// destroyed. Cheap to copy; resolving it is two array reads.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const Scene* scene, SlotId id) : scene_(scene), id_(id) {}
    /// A reference to a live object or component (T must be GameObject or a component class).
    Ref(T* target);
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : scene_(other.scene()), id_(other.id()) {}

    T* Get() const {
        if (!scene_ || id_.generation == 0) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return ResolveObject(scene_, id_);
        } else {
            return static_cast<T*>(ResolveComponent(scene_, id_));
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    const Scene* scene() const { return scene_; }
    SlotId id() const { return id_; }

private:
    const Scene* scene_ = nullptr;
    SlotId id_{};
};

template <class T>
Ref<T>::Ref(T* target) {
    if (target) {
        scene_ = &target->scene();
        id_ = target->id();
    }
}

using ObjectRef = Ref<GameObject>;

}  // namespace engine
