#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

GameObject* ResolveObject(const Scene* scene, SlotId id) {
    return scene->Resolve(id);
}
Component* ResolveComponent(const Scene* scene, SlotId id) {
    return scene->ResolveComponent(id);
}

Scene::Scene(const SceneServices& services)
    : services_(services), routines_(std::make_unique<RoutineScheduler>(*this)) {}

Scene::~Scene() {
    Clear();
    routines_->Collect();
    componentGraveyard_.clear();
    graveyard_.clear();
    systems_.clear();
}

GameObject* Scene::Resolve(SlotId id) const {
    if (id.index >= objects_.size()) return nullptr;
    const ObjectSlot& s = objects_[id.index];
    return s.generation == id.generation ? s.object.get() : nullptr;
}

Component* Scene::ResolveComponent(SlotId id) const {
    if (id.index >= components_.size()) return nullptr;
    const ComponentSlot& s = components_[id.index];
    return s.generation == id.generation ? s.component : nullptr;
}

void Scene::InsertSystem(std::unique_ptr<SceneSystem> system) {
    int order = system->Order();
    auto at =
        std::find_if(systems_.begin(), systems_.end(), [&](const auto& s) { return s->Order() > order; });
    systems_.insert(at, std::move(system));
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    uint32_t index;
    if (!freeObjects_.empty()) {
        index = freeObjects_.back();
        freeObjects_.pop_back();
    } else {
        index = uint32_t(objects_.size());
        objects_.emplace_back();
    }
    ObjectSlot& slot = objects_[index];
    slot.object = std::make_unique<GameObject>(*this, SlotId{index, slot.generation}, std::move(name));
    GameObject& object = *slot.object;
    ++liveObjects_;
    creationOrder_.push_back(&object);
    byName_[object.name_].push_back(&object);
    byTag_[object.tag_].push_back(&object);
    if (parent) {
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
    }
    return object;
}

void Scene::RegisterComponent(Component& c, bool awake) {
    uint32_t index;
    if (!freeComponents_.empty()) {
        index = freeComponents_.back();
        freeComponents_.pop_back();
    } else {
        index = uint32_t(components_.size());
        components_.emplace_back();
    }
    components_[index].component = &c;
    c.id_ = SlotId{index, components_[index].generation};
    if (c.receivesUpdates_) updatable_.push_back(&c);
    if (awake && c.object_->activeInHierarchy()) {
        c.awoken_ = true;
        c.Awake();
        if (c.enabled_ && !c.destroyed_ && !c.enabledCalled_) DeliverEnable(c);
    }
}

void Scene::DeliverEnable(Component& c) {
    // A component waits for its Start only once it is switched on in an active object, so
    // the start phase never looks at the sleeping ones.
    c.enabledCalled_ = true;
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
    c.OnEnable();
}

void Scene::AwakeTree(GameObject& root) {
    if (root.destroyed_ || !root.activeInHierarchy()) return;
    // Index loops: an Awake may add components or children.
    for (size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        if (c.awoken_ || c.destroyed_) continue;
        c.awoken_ = true;
        c.Awake();
    }
    for (size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        if (c.destroyed_ || !c.awoken_ || !c.enabled_ || c.enabledCalled_) continue;
        DeliverEnable(c);
    }
    auto children = root.transform_.children_;
    for (Transform* child : children) AwakeTree(child->gameObject());
}

void Scene::HierarchyActivityChanged(GameObject& root, bool wasActive) {
    bool now = root.activeInHierarchy();
    if (now == wasActive || root.destroyed_) return;
    if (now) {
        AwakeTree(root);
        return;
    }
    // Going inactive: switch off the enabled components and end their routines, down the tree.
    struct Down {
        static void Run(GameObject& o) {
            for (size_t i = 0; i < o.components_.size(); ++i) {
                Component& c = *o.components_[i];
                if (c.destroyed_) continue;
                c.StopAllRoutines();
                if (c.enabledCalled_) {
                    c.enabledCalled_ = false;
                    c.OnDisable();
                }
            }
            auto children = o.transform_.children_;
            for (Transform* child : children)
                if (child->gameObject().activeSelf_) Run(child->gameObject());
        }
    };
    Down::Run(root);
}

void Scene::Unindex(std::unordered_map<std::string, std::vector<GameObject*>>& index, const std::string& key,
                    GameObject* object) {
    auto it = index.find(key);
    if (it == index.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
    if (list.empty()) index.erase(it);
}

void Scene::Rename(GameObject& object, const std::string& oldName) {
    Unindex(byName_, oldName, &object);
    byName_[object.name_].push_back(&object);
}

void Scene::Retag(GameObject& object, const std::string& oldTag) {
    Unindex(byTag_, oldTag, &object);
    byTag_[object.tag_].push_back(&object);
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    std::string first(nameOrPath.substr(0, slash));
    auto it = byName_.find(first);
    if (it == byName_.end()) return nullptr;
    for (GameObject* o : it->second) {
        if (slash == std::string_view::npos) {
            if (o->activeInHierarchy()) return o;
            continue;
        }
        if (o->transform_.parent_) continue;  // a path starts at a root object
        if (Transform* t = o->transform_.Find(nameOrPath.substr(slash + 1));
            t && t->gameObject().activeInHierarchy())
            return &t->gameObject();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return out;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy()) out.push_back(o);
    return out;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    for (GameObject* o : creationOrder_)
        if (!o->destroyed_ && !o->transform_.parent_) out.push_back(o);
    return out;
}

void Scene::NoteMoved(GameObject& object) {
    if (object.movedNoted_ || object.destroyed_) return;
    object.movedNoted_ = true;
    moved_.push_back(&object);
}

void Scene::ClearMoved() {
    for (GameObject* o : moved_) o->movedNoted_ = false;
    moved_.clear();
}

void Scene::Destroy(GameObject& object, float delay) {
    if (object.destroyed_) return;
    double at = time().time + std::max(0.0f, delay);
    if (object.destroyAt_ >= 0 && object.destroyAt_ <= at) return;
    object.destroyAt_ = at;
    delayedDestroys_.push_back({object.ref(), at});
    nextDestroyAt_ = std::min(nextDestroyAt_, at);
}

void Scene::DestroyImmediate(GameObject& object) {
    if (object.destroyed_) return;
    object.transform_.DetachFromParent();
    DestroyTree(object);
}

void Scene::DestroyTree(GameObject& object) {
    // Children go first, so a parent's OnDestroy still finds none of them half gone.
    auto children = object.transform_.children_;
    for (Transform* child : children) DestroyTree(child->gameObject());
    for (size_t i = 0; i < object.components_.size(); ++i) DestroyComponentNow(*object.components_[i]);
    object.destroyed_ = true;
    Unindex(byName_, object.name_, &object);
    Unindex(byTag_, object.tag_, &object);
    if (object.transform_.parent_) object.transform_.DetachFromParent();
    ObjectSlot& slot = objects_[object.id_.index];
    graveyard_.push_back(std::move(slot.object));
    if (++slot.generation == 0) slot.generation = 1;
    freeObjects_.push_back(object.id_.index);
    --liveObjects_;
    creationOrderDirty_ = true;
}

void Scene::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    c.StopAllRoutines();
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
    ComponentSlot& slot = components_[c.id_.index];
    slot.component = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    freeComponents_.push_back(c.id_.index);
    updatableDirty_ = true;
}

void Scene::DestroyComponent(Component& component) {
    if (component.destroyed_) return;
    DestroyComponentNow(component);
    auto& list = component.object_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            componentGraveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void Scene::Clear() {
    clearing_ = true;
    auto roots = Roots();
    for (GameObject* root : roots) DestroyTree(*root);
    clearing_ = false;
    delayedDestroys_.clear();
    nextDestroyAt_ = kNever;
    ClearMoved();
}

void Scene::RunStart() {
    // Index loop over a growing list: components switched on by a Start start in this pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        c->startQueued_ = false;
        // One switched off again since is queued anew when it is next switched on.
        if (c->destroyed_ || c->started_ || !c->enabledCalled_) continue;
        c->started_ = true;
        try {
            c->Start();
        } catch (const std::exception& e) {
            log().Error("Start of \"" + c->object_->name() + "\" failed: " + e.what());
        }
    }
    pendingStart_.clear();
}

template <void (Component::*Hook)()>
void Scene::RunEachUpdatable(const char* phase) {
    // Those made during the phase wait for the next frame (they have not started anyway).
    size_t count = updatable_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updatable_[i];
        if (c->destroyed_ || !c->started_ || !c->enabled_ || !c->object_->activeInHierarchy()) continue;
        try {
            (c->*Hook)();
        } catch (const std::exception& e) {
            log().Error(std::string(phase) + " of \"" + c->object_->name() + "\" failed: " + e.what());
        }
    }
}

void Scene::RunUpdate() {
    RunEachUpdatable<&Component::Update>("Update");
}

void Scene::RunRoutines() {
    routines_->ResumeReady();
}

void Scene::RunLateUpdate() {
    RunEachUpdatable<&Component::LateUpdate>("LateUpdate");
}

void Scene::RunEndOfFrame() {
    // Only a frame in which some destruction is due looks at the requests.
    if (!delayedDestroys_.empty() && nextDestroyAt_ <= time().time + 1e-7) {
        double now = time().time + 1e-7;
        std::vector<DelayedDestroy> later;
        auto due = std::move(delayedDestroys_);
        delayedDestroys_.clear();
        nextDestroyAt_ = kNever;
        for (auto& d : due) {
            GameObject* o = d.object.Get();
            if (!o) continue;
            if (o->destroyAt_ < d.at) continue;  // an earlier request already covers it
            if (d.at <= now) {
                DestroyImmediate(*o);
            } else {
                later.push_back(d);
            }
        }
        for (auto& d : delayedDestroys_) later.push_back(d);  // requested by an OnDestroy
        delayedDestroys_.swap(later);
        for (const auto& d : delayedDestroys_) nextDestroyAt_ = std::min(nextDestroyAt_, d.at);
    }
    routines_->Collect();
    if (updatableDirty_) {
        updatable_.erase(
            std::remove_if(updatable_.begin(), updatable_.end(), [](Component* c) { return c->destroyed_; }),
            updatable_.end());
        pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                           [](Component* c) { return c->destroyed_; }),
                            pendingStart_.end());
        updatableDirty_ = false;
    }
    if (creationOrderDirty_) {
        creationOrder_.erase(std::remove_if(creationOrder_.begin(), creationOrder_.end(),
                                            [](GameObject* o) { return o->destroyed_; }),
                             creationOrder_.end());
        creationOrderDirty_ = false;
    }
    moved_.erase(std::remove_if(moved_.begin(), moved_.end(), [](GameObject* o) { return o->destroyed_; }),
                 moved_.end());
    componentGraveyard_.clear();
    graveyard_.clear();
}

}  // namespace engine
