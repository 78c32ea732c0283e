// The scene's object and component slots: making an object, and giving a component its
// slot (and, when asked, its Awake and OnEnable).
#include <memory>

#include "engine/core/Scene.h"

namespace engine {

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    uint32_t index;
    // Freed slots are reused, last freed first. The generation was raised when the slot was freed,
    // so slot 3 comes back as {3, 2} and an old {3, 1} no longer matches.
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
    // The name parameter was moved from above, so the key is read from the object.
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
    // Listed even before it has started; the update phases skip it until then.
    if (c.receivesUpdates_) updatable_.push_back(&c);
    if (awake && c.object_->activeInHierarchy()) {
        c.awoken_ = true;
        c.Awake();
        // Awake may have destroyed, disabled or already enabled the component, so its state is
        // read again.
        if (c.enabled_ && !c.destroyed_ && !c.enabledCalled_) DeliverEnable(c);
    }
}

}  // namespace engine
