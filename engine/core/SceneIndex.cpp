// Finding objects: the name and tag indices, kept up to date as objects are renamed,
// retagged and destroyed, and the paths of names below a root.
#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

// Removes every entry of `object` under `key` and keeps the order of the others. An unknown key
// changes nothing. Tag callers pass keepEmpty because Tag handles point at the lists themselves.
void Scene::Unindex(std::unordered_map<std::string, std::vector<GameObject*>>& index, const std::string& key,
                    GameObject* object, bool keepEmpty) {
    auto it = index.find(key);
    if (it == index.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
    if (list.empty() && !keepEmpty) index.erase(it);
}

// Expects name_ to hold the new name already. The object joins the end of that name's list, so
// Find prefers active objects listed before it.
void Scene::Rename(GameObject& object, const std::string& oldName) {
    Unindex(byName_, oldName, &object);
    byName_[object.name_].push_back(&object);
}

void Scene::Retag(GameObject& object, const std::string& oldTag) {
    Unindex(byTag_, oldTag, &object, true);
    byTag_[object.tag_].push_back(&object);
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    // For "Canvas/Score" the slash is at 6, so `first` is "Canvas" and "Score" is looked up below
    // it. Without a slash the whole text is the name, and an object at any depth can match.
    std::string first(nameOrPath.substr(0, slash));
    auto it = byName_.find(first);
    if (it == byName_.end()) return nullptr;
    for (GameObject* o : it->second) {
        if (slash == std::string_view::npos) {
            if (o->activeInHierarchy()) return o;
            continue;
        }
        if (o->transform_.parent_) continue;  // a path starts at a root object
        // A root whose path leads nowhere, or to an inactive object, doesn't end the search: the
        // next root of the same name is tried.
        if (Transform* t = o->transform_.Find(nameOrPath.substr(slash + 1));
            t && t->gameObject().activeInHierarchy())
            return &t->gameObject();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    auto it = byTag_.find(std::string(tag));
    return it == byTag_.end() ? nullptr : FindWithTag(Tag(&it->second));
}

// An unknown tag gets an empty list, so a handle taken before any object carries the tag finds
// those tagged later.
Scene::Tag Scene::TagNamed(std::string_view tag) {
    // The map's lists stay where they are as others are added, and a tag's list is never
    // dropped, so the handle stays good.
    return Tag(&byTag_.try_emplace(std::string(tag)).first->second);
}

GameObject* Scene::FindWithTag(Tag tag) const {
    // A default-made Tag has no list and matches nothing.
    if (!tag.list_) return nullptr;
    for (GameObject* o : *tag.list_)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

size_t Scene::CountWithTag(Tag tag) const {
    if (!tag.list_) return 0;
    size_t count = 0;
    for (GameObject* o : *tag.list_)
        if (o->activeInHierarchy()) ++count;
    return count;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return out;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy()) out.push_back(o);
    return out;
}

void Scene::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    auto it = byTag_.find(std::string(tag));
    // An unknown tag still goes through the overload below, as an empty Tag, so that `out` is
    // cleared and keeps no earlier results.
    FindGameObjectsWithTag(it == byTag_.end() ? Tag() : Tag(&it->second), out);
}

void Scene::FindGameObjectsWithTag(Tag tag, std::vector<GameObject*>& out) const {
    out.clear();
    if (!tag.list_) return;
    for (GameObject* o : *tag.list_)
        if (o->activeInHierarchy()) out.push_back(o);
}

size_t Scene::CountWithTag(std::string_view tag) const {
    auto it = byTag_.find(std::string(tag));
    return it == byTag_.end() ? 0 : CountWithTag(Tag(&it->second));
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    // Destroyed objects stay in creationOrder_ until the end-of-frame sweep, so they have to be
    // filtered out here. Inactive roots are included.
    for (GameObject* o : creationOrder_)
        if (!o->destroyed_ && !o->transform_.parent_) out.push_back(o);
    return out;
}

}  // namespace engine
