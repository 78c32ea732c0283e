#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider2D;
struct Collision2D;
struct ClassInfo;
class Component;

/// Whether class T, or one of its bases below Component, has an Update or a LateUpdate of its
/// own. Only such components are visited by the frame's update phases: a class that writes an
/// Update is always updated, whatever its bases do, and one that has none costs the frame
/// nothing.
template <class T>
inline constexpr bool kHasOwnUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()> ||
                                      !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;

/// Makes a component of class T, marked for the update phases when T has an Update (or a
/// LateUpdate) of its own. Every engine path that makes components (AddComponent, the registry's factories)
/// comes through here.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args);

/// A part of a scene object. The engine calls its hooks at fixed moments of the frame:
/// Awake when the object is created (or first activated), Start before its first Update,
/// Update once per frame, LateUpdate after the step routines, the contact calls after each
/// physics step, and OnDestroy when the object goes.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;
    SlotId id() const { return id_; }

    /// Switched-off components get no Update, and a switched-off collider touches nothing.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    bool destroyed() const { return destroyed_; }
    /// The registered class of this component, when it was made by the loader or registry.
    const ClassInfo* classInfo() const { return classInfo_; }

    // --- Step routines: coroutines owned by this component. ---
    /// Starts `routine` under `name`; it runs at once up to its first wait. Ignored (with a log
    /// line) when the object is inactive.
    void StartRoutine(std::string_view name, Routine routine);
    /// Stops every running routine of this component started under `name`.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    /// Number of running routines of this component under `name` (all when empty).
    int RunningRoutines(std::string_view name = {}) const;

    // --- Hooks. ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}

private:
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;
    friend struct ClassInfo;
    GameObject* object_ = nullptr;
    SlotId id_{};
    const ClassInfo* classInfo_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool awoken_ = false;
    bool destroyed_ = false;
    // Set by MakeComponent from the class; a component made some other way is updated, so
    // that an Update is never skipped without a word.
    bool receivesUpdates_ = true;
    bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool startQueued_ = false;    // waiting in the scene's start list
    std::vector<struct RoutineState*> routines_;
};

template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    made->receivesUpdates_ = kHasOwnUpdate<T>;
    return made;
}

}  // namespace engine
