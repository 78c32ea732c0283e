// Making scene objects from checked descriptions: Scene::Instantiate and Scene::Populate.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/ObjectDesc.h"
#include "engine/data/Registry.h"

namespace engine {

// Gives null both for a number outside the table, such as -1, and for a slot whose object has not
// been built yet.
GameObject* ResolveNode(const ResolveContext& ctx, const NodeRef& ref) {
    if (ref.node < 0 || size_t(ref.node) >= ctx.nodes.size()) return nullptr;
    return ctx.nodes[size_t(ref.node)];
}

// Takes the first match in component order. Through IsA a base type also matches subclasses that
// took it over with Inherit; a component without class info is passed over.
Component* FindComponentOf(GameObject& object, std::type_index type) {
    for (const auto& c : object.components()) {
        if (c->destroyed()) continue;
        if (const ClassInfo* info = c->classInfo(); info && info->IsA(type)) return c.get();
    }
    return nullptr;
}

namespace {

struct Deferred {
    Component* component;
    const FieldValue* value;
};

/// Builds the objects of one file's tree; references of that file wait in `deferred` and
/// are resolved against `nodes` once the whole tree exists.
class Builder {
public:
    Builder(Scene& scene, int nodeCount) : scene_(scene), nodes_(size_t(nodeCount), nullptr) {}

    GameObject& Build(const ObjectDesc& d, Transform* parent) {
        GameObject* object;
        if (d.instanceOf) {
            // Node numbers count within one file, so a template gets its own builder and node
            // table. Its references are resolved before the overrides are read, so an overriding
            // reference, which waits in the outer builder, is applied later and wins.
            Builder inner(scene_, d.instanceOf->nodeCount);
            object = &inner.Build(d.instanceOf->root, parent);
            inner.Resolve();
            if (!d.name.empty()) object->SetName(d.name);
            for (const auto& o : d.overrides) Override(*object, o);
        } else {
            object = &scene_.CreateObject(d.name, parent);
            for (const auto& c : d.components) {
                auto component = c.cls->Make();
                Component& made = object->Attach(std::move(component), false);
                Apply(made, c);
            }
        }
        // These follow the template's own values, so the settings of an instance replace them; an
        // empty optional leaves what is there.
        if (d.tag) object->SetTag(*d.tag);
        if (d.layer) object->SetLayer(*d.layer);
        Transform& t = object->transform();
        if (d.position) t.SetLocalPosition(*d.position);
        if (d.rotation) t.SetLocalRotation(*d.rotation);
        if (d.scale) t.SetLocalScale(*d.scale);
        if (d.active) object->SetActive(*d.active);
        // An instance enters the outer table as its root alone: if it is node 5 of a scene,
        // nodes_[5] is the template's root object.
        if (d.node >= 0 && size_t(d.node) < nodes_.size()) nodes_[size_t(d.node)] = object;
        for (const auto& child : d.children) Build(child, &t);
        return *object;
    }

    void Resolve() {
        ResolveContext ctx{nodes_};
        for (const auto& d : deferred_) d.value->Apply(*d.component, ctx);
        deferred_.clear();
    }

private:
    void Apply(Component& c, const ComponentDesc& desc) {
        if (desc.enabled) c.SetEnabled(*desc.enabled);
        ResolveContext ctx{nodes_};
        for (const auto& [field, value] : desc.fields) {
            // A deferred value has to wait because nodes_ is still partly empty while the tree is
            // being built.
            if (value->deferred)
                deferred_.push_back({&c, value.get()});
            else
                value->Apply(c, ctx);
        }
    }

    void Override(GameObject& instance, const OverrideDesc& o) {
        GameObject* target = &instance;
        if (!o.objectPath.empty()) {
            Transform* t = instance.transform().Find(o.objectPath);
            target = t ? &t->gameObject() : nullptr;
        }
        Component* c = nullptr;
        // Counts components of exactly this class: with Box, Circle, Box on the object, index 1
        // passes the first Box, skips the Circle uncounted and picks the last one.
        int seen = 0;
        if (target)
            for (const auto& comp : target->components())
                if (comp->classInfo() == o.component.cls && seen++ == o.index) {
                    c = comp.get();
                    break;
                }
        if (!c) {
            // The template changed under the scene: the instance keeps its own values.
            scene_.log().Error("override of \"" + o.component.cls->name + "\" on \"" + instance.name() + "/" +
                               o.objectPath + "\" finds no such component");
            return;
        }
        Apply(*c, o.component);
    }

    Scene& scene_;
    std::vector<GameObject*> nodes_;
    std::vector<Deferred> deferred_;
};

}  // namespace

GameObject& Scene::Instantiate(const Template& tpl, Vector3 position, Transform* parent) {
    Builder builder(*this, tpl.nodeCount);
    GameObject& root = builder.Build(tpl.root, parent);
    builder.Resolve();
    // Replaces the position the template's root brought along. Waking comes last, when position
    // and references are in place.
    root.transform().SetPosition(position);
    AwakeTree(root);
    return root;
}

void Scene::Populate(const SceneDesc& desc) {
    // Every object of the scene exists before any of them wakes or starts.
    Builder builder(*this, desc.nodeCount);
    std::vector<GameObject*> roots;
    roots.reserve(desc.roots.size());
    for (const auto& d : desc.roots) roots.push_back(&builder.Build(d, nullptr));
    builder.Resolve();
    // Waking one root may destroy a later one, so the roots are held as references and looked up
    // again just before use.
    std::vector<ObjectRef> refs;
    for (GameObject* r : roots) refs.push_back(r->ref());
    for (const auto& r : refs)
        if (GameObject* o = r.Get()) AwakeTree(*o);
}

}  // namespace engine
