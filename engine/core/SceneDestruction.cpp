// Destruction: now, at the end of the frame or after a delay, of objects and single
// components, and the end-of-frame sweep that frees what was destroyed.
#include <algorithm>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

void Scene::Destroy(GameObject& object, float delay) {
    // An object already destroyed ignores new requests; otherwise this only queues, and the object
    // lives on until RunEndOfFrame finds the request due.
    if (object.destroyed_) return;
    double at = time().time + std::max(0.0f, delay);
    // Only an earlier time replaces a pending one. With destruction set for 10, asking for 12 is
    // dropped; asking for 8 queues a second entry, and the sweep later skips the entry for 10
    // because destroyAt_ is then 8.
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
    // The walk uses a copy because each child detaches from this object on its way out.
    for (Transform* child : children) DestroyTree(child->gameObject());
    // Destroyed components stay in this list, so indices hold and they are freed together with the
    // object.
    for (size_t i = 0; i < object.components_.size(); ++i) DestroyComponentNow(*object.components_[i]);
    object.destroyed_ = true;
    Unindex(byName_, object.name_, &object);
    Unindex(byTag_, object.tag_, &object, true);
    if (object.transform_.parent_) object.transform_.DetachFromParent();
    ObjectSlot& slot = objects_[object.id_.index];
    // Ownership moves to the graveyard instead of ending here, so `object` and the raw pointers in
    // creationOrder_ and moved_ stay valid until the sweep.
    graveyard_.push_back(std::move(slot.object));
    // The new generation tells the slot's next occupant from this one; a wrap to 0 is moved on to
    // 1.
    if (++slot.generation == 0) slot.generation = 1;
    freeObjects_.push_back(object.id_.index);
    --liveObjects_;
    creationOrderDirty_ = true;
}

void Scene::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    c.StopAllRoutines();
    // OnDisable answers only a delivered OnEnable, and the flag drops first so that a nested call
    // can't deliver it twice. OnDestroy likewise needs an earlier Awake.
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
            // The component must outlive its removal from the object, since updatable_ and
            // pendingStart_ may still point to it until the sweep.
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
    // The destroyed objects still sit in the graveyard here, so resetting their moved flags is
    // valid.
    ClearMoved();
}

void Scene::RunEndOfFrame() {
    // Only a frame in which some destruction is due looks at the requests.
    if (!delayedDestroys_.empty() && nextDestroyAt_ <= time().time + 1e-7) {
        double now = time().time + 1e-7;
        std::vector<DelayedDestroy> later;
        // The list is taken out first, so a Destroy called from an OnDestroy appends to the
        // emptied member and not to the vector being walked.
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
        // These wait for the next sweep, even with no delay.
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
    // Freeing comes last because the filters above read destroyed_ through raw pointers.
    componentGraveyard_.clear();
    graveyard_.clear();
}

}  // namespace engine
