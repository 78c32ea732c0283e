#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"

namespace engine {

class Engine;
class Log;
class Settings;
class LayerTable;

/// What a scene is given by the engine that runs it. Core knows `Engine` and `Settings` only by
/// name (they live in engine/runtime and engine/platform): it hands them on to the code above
/// it and never looks inside.
struct SceneServices {
    Engine& engine;
    Time& time;
    Log& log;
    Settings& settings;
    const LayerTable& layers;
};
struct Template;
struct SceneDesc;
class RoutineScheduler;

/// The running world: it owns the scene objects and their components, keeps the indices by
/// name and tag, runs the life cycle of the components in creation order, the step routines,
/// and destroys objects at the end of the frame. A scene load clears it and fills it anew.
class Scene {
public:
    explicit Scene(const SceneServices& services);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The engine that runs this scene (engine/runtime/Engine.h).
    Engine& engine() const { return services_.engine; }
    Time& time() const { return services_.time; }
    Log& log() const { return services_.log; }
    /// Stored settings (engine/platform/Settings.h).
    Settings& settings() const { return services_.settings; }
    const LayerTable& layers() const { return services_.layers; }
    /// Name of the loaded scene file.
    const std::string& name() const { return name_; }

    // --- Objects and their components (SceneObjects.cpp). ---
    /// Creates an empty object (awake at once); use Instantiate for templates.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Creates a deep copy of a template at a world position: children, components and
    /// field values, with references inside the template pointing at the copy's own parts.
    GameObject& Instantiate(const Template& tpl, Vector3 position, Transform* parent = nullptr);
    size_t ObjectCount() const { return liveObjects_; }

    // --- Finding objects by name and tag (SceneIndex.cpp). ---
    /// An active object by name, or by a path of names ("Canvas/Score").
    GameObject* Find(std::string_view nameOrPath) const;
    /// The first active object with the tag; costs in proportion to the objects with that tag.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    /// The same into a caller's list, which is cleared first; a list kept between frames
    /// makes a per-frame look-up without allocation.
    void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    /// How many active objects carry the tag, without making a list (cheap each frame).
    size_t CountWithTag(std::string_view tag) const;
    /// A tag looked up once, for finding and counting by it each frame without hashing its
    /// name again: it reads the tag's own list of objects. Good for the scene's life.
    class Tag {
    public:
        Tag() = default;

    private:
        friend class Scene;
        explicit Tag(const std::vector<GameObject*>* list) : list_(list) {}
        const std::vector<GameObject*>* list_ = nullptr;
    };
    Tag TagNamed(std::string_view tag);
    GameObject* FindWithTag(Tag tag) const;
    size_t CountWithTag(Tag tag) const;
    void FindGameObjectsWithTag(Tag tag, std::vector<GameObject*>& out) const;
    /// Root objects in creation order.
    std::vector<GameObject*> Roots() const;

    // --- Destruction (SceneDestruction.cpp). ---
    /// Destroys at the end of this frame.
    void Destroy(GameObject& object) { Destroy(object, 0); }
    /// Destroys when `delay` seconds of scaled time have passed (at the end of that frame).
    /// The earliest requested time counts: a later request never postpones it.
    void Destroy(GameObject& object, float delay);
    /// Destroys now: handles read empty and OnDestroy has run when this returns.
    void DestroyImmediate(GameObject& object);
    /// Removes one component now (its memory goes at the end of the frame).
    void DestroyComponent(Component& component);
    /// True while a scene load clears the scene: the objects going are told nothing about each
    /// other (no contact ends), so no handler can act on a scene that is being torn down.
    bool clearing() const { return clearing_; }

    // --- Systems (Scene.cpp): one per kind, added by the modules when a scene is made. ---
    template <class T>
    T* System() const {
        size_t i = SystemIndex<T>();
        return i < systemsByType_.size() ? static_cast<T*>(systemsByType_[i]) : nullptr;
    }
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        size_t i = SystemIndex<T>();
        if (systemsByType_.size() <= i) systemsByType_.resize(i + 1, nullptr);
        systemsByType_[i] = system.get();
        InsertSystem(std::move(system));
        return ref;
    }

private:
    // What follows is for the engine's own parts only, each named here with what it uses;
    // game code reaches the scene through the public section above.
    friend class Engine;          // loads and clears scenes, runs the frame phases
    friend class GameObject;      // activity, names, tags and components of its own object
    friend class Component;       // its routines
    friend class Transform;       // moved and re-parented objects
    friend class PhysicsWorld;    // syncs moved transforms, drops handles of destroyed colliders
    friend class SceneInternals;  // the engine's tools that fill a scene themselves (fuzzing)
    friend GameObject* ResolveObject(const Scene* scene, SlotId id);
    friend Component* ResolveComponent(const Scene* scene, SlotId id);

    // Loading and clearing (Populate is in engine/data/Instantiate.cpp).
    /// Makes every object of a scene description; all exist before any is awake.
    void Populate(const SceneDesc& desc);
    void SetName(std::string name) { name_ = std::move(name); }
    /// Destroys every object (a scene load does this).
    void Clear();

    // Frame phases, called by the engine in order (SceneLifecycle.cpp, SceneDestruction.cpp).
    void RunStart();
    void RunUpdate();
    void RunRoutines();
    void RunLateUpdate();
    void RunEndOfFrame();
    /// Calls `Hook` on every started, enabled, active component with per-frame calls.
    template <void (Component::*Hook)()>
    void RunEachUpdatable(const char* phase);

    // Life cycle (SceneLifecycle.cpp).
    /// Calls Awake and OnEnable on the active components of `root` and its descendants that
    /// have not had them; the loader calls this once every object of a batch exists.
    void AwakeTree(GameObject& root);
    void HierarchyActivityChanged(GameObject& root, bool wasActive);
    void RegisterComponent(Component& component, bool awake);
    void DeliverEnable(Component& component);
    RoutineScheduler& routines() { return *routines_; }

    /// Objects whose transform was written since the last call (physics syncs them).
    std::vector<GameObject*>& MovedObjects() { return moved_; }
    void ClearMoved();
    void NoteMoved(GameObject& object);

    // Slots and indices (Scene.cpp, SceneIndex.cpp).
    GameObject* Resolve(SlotId id) const;
    Component* ResolveComponent(SlotId id) const;
    void Rename(GameObject& object, const std::string& oldName);
    void Retag(GameObject& object, const std::string& oldTag);
    /// Takes the object off the key's list; an emptied list is dropped unless `keepEmpty`
    /// (a tag's list stays, as a Tag may point at it).
    static void Unindex(std::unordered_map<std::string, std::vector<GameObject*>>& index,
                        const std::string& key, GameObject* object, bool keepEmpty = false);

    // Destruction (SceneDestruction.cpp).
    void DestroyTree(GameObject& object);
    void DestroyComponentNow(Component& component);

    // Systems (Scene.cpp).
    template <class T>
    static size_t SystemIndex() {
        static const size_t index = nextSystemIndex_++;
        return index;
    }
    static inline size_t nextSystemIndex_ = 0;
    void InsertSystem(std::unique_ptr<SceneSystem> system);
    /// In the order they run in each phase.
    const std::vector<std::unique_ptr<SceneSystem>>& systems() const { return systems_; }

    struct ObjectSlot {
        std::unique_ptr<GameObject> object;
        uint32_t generation = 1;
    };
    struct ComponentSlot {
        Component* component = nullptr;
        uint32_t generation = 1;
    };
    struct DelayedDestroy {
        ObjectRef object;
        double at;
    };

    SceneServices services_;
    std::string name_;
    std::vector<ObjectSlot> objects_;
    std::vector<uint32_t> freeObjects_;
    std::vector<ComponentSlot> components_;
    std::vector<uint32_t> freeComponents_;
    size_t liveObjects_ = 0;
    std::vector<GameObject*> creationOrder_;  // roots and children alike; compacted at frame end
    bool creationOrderDirty_ = false;
    bool clearing_ = false;
    std::unordered_map<std::string, std::vector<GameObject*>> byName_;
    std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
    std::vector<Component*> updatable_;
    bool updatableDirty_ = false;
    std::vector<Component*> pendingStart_;
    std::vector<DelayedDestroy> delayedDestroys_;
    static constexpr double kNever = 1e300;
    double nextDestroyAt_ = kNever;  // earliest time among delayedDestroys_
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<GameObject*> moved_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemsByType_;
};

}  // namespace engine
