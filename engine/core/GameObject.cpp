/*
 * Holds an object's identity, active flag and components, and reports changes to the scene. The
 * new value is stored first, then the scene is called with the old one.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, SlotId id, std::string name)
    : scene_(scene), id_(id), name_(std::move(name)), tag_("Untagged"), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
    if (name == name_) return;
    std::string old = std::move(name_);
    name_ = std::move(name);
    if (!destroyed_) scene_.Rename(*this, old);
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    if (!destroyed_) scene_.Retag(*this, old);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_ || destroyed_) return;
    // Must be read before the flag flips: under an inactive parent it is false before and after,
    // so nothing changes in effect.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    scene_.HierarchyActivityChanged(*this, was);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, bool awake) {
    Component& c = *component;
    // Component::scene() and transform() go through this pointer, so it is set before the scene
    // receives the component.
    c.object_ = this;
    components_.push_back(std::move(component));
    scene_.RegisterComponent(c, awake);
    return c;
}

}  // namespace engine
