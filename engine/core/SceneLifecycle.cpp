// The components' life cycle: Awake and OnEnable as objects wake or are switched on,
// OnDisable as they go inactive, and the Start, Update, routine and LateUpdate phases of a frame.
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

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

void Scene::NoteMoved(GameObject& object) {
    if (object.movedNoted_ || object.destroyed_) return;
    object.movedNoted_ = true;
    moved_.push_back(&object);
}

void Scene::ClearMoved() {
    for (GameObject* o : moved_) o->movedNoted_ = false;
    moved_.clear();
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

}  // namespace engine
