/*
 * Switches a component on and off and passes its routine requests to the scene's scheduler. Scene
 * and transform are reached through the owning object, so they need a component that
 * GameObject::Attach has already bound.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}
Scene& Component::scene() const {
    return object_->scene();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Here only the flag changes; no hook runs while the object is inactive or the component is
    // not yet awake.
    if (destroyed_ || !object_ || !object_->activeInHierarchy() || !awoken_) return;
    if (enabled && !enabledCalled_) {
        object_->scene().DeliverEnable(*this);
    } else if (!enabled && enabledCalled_) {
        // Cleared before the hook, so an OnDisable that switches the component back on gets its
        // OnEnable instead of finding the old one still counted.
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::StartRoutine(std::string_view name, Routine routine) {
    scene().routines().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    // Copy: stopping edits the list.
    auto list = routines_;
    for (RoutineState* r : list)
        if (r->name == name) scene().routines().Stop(*r);
}

void Component::StopAllRoutines() {
    auto list = routines_;
    for (RoutineState* r : list) scene().routines().Stop(*r);
}

int Component::RunningRoutines(std::string_view name) const {
    int n = 0;
    for (const RoutineState* r : routines_)
        if (name.empty() || r->name == name) ++n;
    return n;
}

}  // namespace engine
