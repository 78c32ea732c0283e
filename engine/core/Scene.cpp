/*
 * Turns slot ids into live pointers, keeps systems sorted by Order, and tears the scene down in a
 * fixed sequence. Lookups compare the id's generation with the slot's, so stale ids give null.
 */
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
    // Clear runs the components' last hooks, so it comes first, while routines and systems still
    // exist.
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
    // Inserting before the first greater order keeps equals in insertion order: a new 0 into 0, 10
    // lands second.
    auto at =
        std::find_if(systems_.begin(), systems_.end(), [&](const auto& s) { return s->Order() > order; });
    systems_.insert(at, std::move(system));
}

}  // namespace engine
