/*
 * Turns scene and template JSON into checked ObjectDesc trees, or refuses the file with a message
 * that says where the fault is. Reader goes over the objects twice: Shape numbers them and records
 * paths and component classes, then Fill reads the values and sets up the lookup of references by
 * path. For a scene, the objects of its Tiled map join the same reader between the two passes, so
 * file and map share one numbering. The reader keeps pointers into the trees, which must stay in
 * place until Fill is done.
 */
#include "engine/data/SceneFile.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/LayerTable.h"
#include "engine/core/TextFile.h"
#include "engine/data/Registry.h"
#include "engine/data/TemplateGroup.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/data/TiledLevel.h"
#include "engine/data/TiledMap.h"

namespace engine {

using nlohmann::json;

namespace {

/// One pass over a file's objects: first the tree and its paths, then everything else, so
/// a reference may point at any object of the file, before or after it.
class Reader final : public NodeTable {
public:
    Reader(Registry& registry, const LayerTable& layers, AssetStore& assets, TemplateLibrary& templates,
           std::string file, bool isTemplate)
        : registry_(registry),
          layers_(layers),
          assets_(assets),
          templates_(templates),
          file_(std::move(file)),
          isTemplate_(isTemplate) {}

    bool Read(const json& objects, std::vector<ObjectDesc>& roots, int& nodeCount, std::string& error) {
        return ShapeAll(objects, roots, error) && FillAll(objects, roots, nodeCount, error);
    }
    /// First pass: the tree, its paths and classes.
    bool ShapeAll(const json& objects, std::vector<ObjectDesc>& roots, std::string& error) {
        // Sized once before the loop, because Shape stores the address of each element; growing
        // the vector afterwards would leave those pointers dangling.
        roots.resize(objects.size());
        for (size_t i = 0; i < objects.size(); ++i) {
            origin_ = Origin(i);
            if (!Shape(objects[i], roots[i], "", isTemplate_ && i == 0)) return Fail(error);
        }
        return true;
    }
    /// Second pass: everything else, once every object of the file (its map's too) is known.
    bool FillAll(const json& objects, std::vector<ObjectDesc>& roots, int& nodeCount, std::string& error) {
        for (size_t i = 0; i < objects.size(); ++i) {
            origin_ = Origin(i);
            if (!Fill(objects[i], roots[i])) return Fail(error);
        }
        // The count includes the map objects that came in through Add, and Builder sizes its node
        // table by it.
        nodeCount = int(nodes_.size());
        return true;
    }

    // Registers an object made from the map by the same rules as Shape. The scene file's objects
    // are already in the tables by then, so on an equal path a reference finds the file's object.
    // The description must keep its address while the reader works.
    void Add(ObjectDesc& desc, const std::string& path) override {
        desc.node = int(nodes_.size());
        nodes_.push_back(&desc);
        nodePaths_.push_back(path);
        paths_.emplace(path, desc.node);
    }
    LoadContext Context(const std::string& objectPath) override {
        path_ = objectPath;
        return Context();
    }

    /// For each root object, where it came from when not from the file itself (a group).
    std::vector<std::string> origins;

private:
    // The list may be shorter than the roots, or empty as for a template; the result is then empty
    // and Fail leaves that part out.
    std::string Origin(size_t root) const { return root < origins.size() ? origins[root] : std::string(); }
    // Puts the message together from the outside in: for file a.json, path Menu/Start and the
    // problem "tag" must be text, it reads a.json: object "Menu/Start": "tag" must be text.
    bool Fail(std::string& error) {
        error = file_ + ": " + (origin_.empty() ? std::string() : origin_ + ": ") +
                (path_.empty() ? std::string() : "object \"" + path_ + "\": ") + problem_;
        return false;
    }
    bool Problem(std::string text) {
        problem_ = std::move(text);
        return false;
    }

    bool Shape(const json& j, ObjectDesc& desc, const std::string& parentPath, bool templateRoot) {
        if (!j.is_object()) return Problem("an object must be a JSON object");
        auto name = j.find("name");
        if (name != j.end() && !name->is_string()) return Problem("\"name\" must be text");
        if (name != j.end()) desc.name = name->get<std::string>();
        auto tpl = j.find("template");
        // A nameless instance takes its template's name, so it still has a path that references
        // can use.
        if (desc.name.empty() && tpl != j.end() && tpl->is_string()) desc.name = tpl->get<std::string>();
        // A template's root has the path "." but its children start from an empty base, so they
        // are BossHead and not ./BossHead. In a scene, Start under Menu is Menu/Start.
        std::string path = templateRoot ? "." : parentPath.empty() ? desc.name : parentPath + "/" + desc.name;
        path_ = path;
        // Parents are numbered before their children, depth first: a root with children A and B,
        // where A has a child C, gives root 0, A 1, C 2 and B 3.
        desc.node = int(nodes_.size());
        nodes_.push_back(&desc);
        nodePaths_.push_back(path);
        paths_.emplace(path, desc.node);  // the first object of a path wins
        // The classes are learnt now so that a reference may ask what an object read later
        // (a child, the next object) carries; the second pass checks and reads the fields.
        if (auto comps = j.find("components"); comps != j.end() && comps->is_array()) {
            desc.components.resize(comps->size());
            for (size_t i = 0; i < comps->size(); ++i) {
                const json& c = (*comps)[i];
                auto cls = c.find("class");  // end() for anything but an object
                // A name the registry does not know leaves cls null here; ReadComponent refuses it
                // in the second pass.
                if (cls != c.end() && cls->is_string())
                    desc.components[i].cls = registry_.Find(cls->get<std::string>());
            }
        }
        auto children = j.find("children");
        if (children != j.end()) {
            if (!children->is_array()) return Problem("\"children\" must be a list");
            desc.children.resize(children->size());
            std::string base = templateRoot ? "" : path;
            for (size_t i = 0; i < children->size(); ++i)
                if (!Shape((*children)[i], desc.children[i], base, false)) return false;
        }
        return true;
    }

    LoadContext Context() {
        // The lambdas capture this reader and look into its tables when called, so a context must
        // not be used after the reader is gone.
        LoadContext ctx{assets_, templates_, layers_, file_, path_, {}, {}, {}};
        ctx.findNode = [this](const std::string& p) {
            auto it = paths_.find(p);
            return it == paths_.end() ? -1 : it->second;
        };
        ctx.nodeHas = [this](int node, std::type_index type) {
            return NodeHas(node, [&](const ClassInfo& cls) { return cls.IsA(type); });
        };
        ctx.nodeHasMethod = [this](int node, std::string_view method) {
            return NodeHas(node, [&](const ClassInfo& cls) { return cls.FindMethod(method) != nullptr; });
        };
        return ctx;
    }

    /// Whether a component of the object at `node` passes `test`. The classes of every
    /// object are known from the first pass, so this holds for objects read later too.
    template <class Test>
    bool NodeHas(int node, const Test& test) const {
        const ObjectDesc* d = nodes_[size_t(node)];
        for (const auto& c : d->components)
            if (c.cls && test(*c.cls)) return true;
        if (d->instanceOf)
            for (const auto& c : d->instanceOf->root.components)
                if (c.cls && test(*c.cls)) return true;
        return false;
    }

    static bool ReadVector(const json& j, Vector3& out) {
        if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
        // A missing z stays 0: [3, 4] becomes 3, 4, 0. The result is written after all elements
        // have been read, so a failed call leaves `out` unchanged.
        float v[3] = {0, 0, 0};
        for (size_t i = 0; i < j.size(); ++i)
            if (!ReadFloat(j[i], v[i])) return false;
        out = {v[0], v[1], v[2]};
        return true;
    }

    /// `override` takes the keys of an override ("object", "index") besides the fields.
    bool ReadComponent(const json& j, ComponentDesc& out, bool override, const ClassInfo* expected) {
        if (!j.is_object()) return Problem("a component must be a JSON object");
        auto cls = j.find("class");
        if (cls == j.end() || !cls->is_string()) return Problem("a component needs a \"class\" name");
        out.cls = expected ? expected : registry_.Find(cls->get<std::string>());
        if (!out.cls) return Problem("unknown component class \"" + cls->get<std::string>() + "\"");
        for (auto& [key, value] : j.items()) {
            // These keys are handled elsewhere and must be skipped before the field lookup, which
            // would refuse them as unknown. In a plain component "object" and "index" do go
            // through that lookup.
            if (key == "class" || (override && (key == "object" || key == "index"))) continue;
            if (key == "enabled") {
                if (!value.is_boolean())
                    return Problem("component \"" + out.cls->name + "\": \"enabled\" must be true or false");
                out.enabled = value.get<bool>();
                continue;
            }
            const FieldInfo* field = out.cls->FindField(key);
            if (!field) return Problem("component \"" + out.cls->name + "\": unknown field \"" + key + "\"");
            LoadContext ctx = Context();
            std::string why;
            // Null is the sign of failure, with the reason in `why`. A good value is shared and
            // constant, so one description can be applied to many instances.
            auto parsed = field->parse(value, ctx, why);
            if (!parsed)
                return Problem("component \"" + out.cls->name + "\": field \"" + key + "\" (" +
                               field->typeName + "): " + why);
            // The default nlohmann object iterates in key order, so fields are stored, and later
            // applied, alphabetically and not as the file writes them.
            out.fields.emplace_back(field, std::move(parsed));
        }
        return true;
    }

    bool Fill(const json& j, ObjectDesc& desc) {
        // Shape left path_ at the last object it visited, so it is set back before any check;
        // messages and contexts then name this object.
        path_ = nodePaths_[size_t(desc.node)];
        static const char* known[] = {"name",       "tag",      "layer",    "active",   "transform",
                                      "components", "children", "template", "overrides"};
        // Checked first, so that a misspelt key refuses the file instead of being silently
        // ignored.
        for (auto& [key, value] : j.items()) {
            bool ok = false;
            for (const char* k : known) ok = ok || key == k;
            if (!ok) return Problem("unknown key \"" + key + "\"");
            (void)value;
        }
        if (auto t = j.find("tag"); t != j.end()) {
            if (!t->is_string()) return Problem("\"tag\" must be text");
            desc.tag = t->get<std::string>();
        }
        if (auto l = j.find("layer"); l != j.end()) {
            // Anything but text becomes -1 and shares the refusal of an unknown name, so a layer
            // given by number is not accepted.
            int layer = l->is_string() ? layers_.NameToLayer(l->get<std::string>()) : -1;
            if (layer < 0) return Problem("unknown layer " + l->dump());
            desc.layer = layer;
        }
        if (auto a = j.find("active"); a != j.end()) {
            if (!a->is_boolean()) return Problem("\"active\" must be true or false");
            desc.active = a->get<bool>();
        }
        if (auto t = j.find("transform"); t != j.end()) {
            if (!t->is_object()) return Problem("\"transform\" must be an object");
            for (auto& [key, value] : t->items()) {
                // ReadVector fills a missing z with 0, which suits a position but would flatten a
                // scale; a scale of [2, 3] therefore becomes 2, 3, 1.
                Vector3 v;
                if (key == "position" && ReadVector(value, v))
                    desc.position = v;
                else if (key == "scale" && ReadVector(value, v))
                    desc.scale = value.size() == 2 ? Vector3{v.x, v.y, 1} : v;
                else if (float r = 0; key == "rotation" && ReadFloat(value, r))
                    desc.rotation = r;
                else
                    return Problem("transform: bad or unknown entry \"" + key + "\"");
            }
        }
        if (auto tpl = j.find("template"); tpl != j.end()) {
            if (!tpl->is_string()) return Problem("\"template\" must be a template name");
            std::string why;
            // The description keeps this pointer and makes no copy of the template, so the
            // template must outlive the descriptions that refer to it.
            desc.instanceOf = templates_.Load(tpl->get<std::string>(), &why);
            if (!desc.instanceOf) return Problem(why);
            // A template still being read is one this file is part of: an instance of it here
            // would hold itself, and making it would never end.
            if (!desc.instanceOf->ready)
                return Problem("template \"" + tpl->get<std::string>() + "\" holds an instance of itself");
            // Builder does not look at the components of an instance, so they are refused here
            // rather than lost.
            if (j.contains("components") || j.contains("children"))
                return Problem("a template instance sets fields through \"overrides\", not \"components\"");
        }
        if (auto comps = j.find("components"); comps != j.end()) {
            if (!comps->is_array()) return Problem("\"components\" must be a list");
            // The size is the one Shape gave it, so the classes found then stay in place.
            desc.components.resize(comps->size());
            for (size_t i = 0; i < comps->size(); ++i)
                if (!ReadComponent((*comps)[i], desc.components[i], false, nullptr)) return false;
        }
        if (auto ovs = j.find("overrides"); ovs != j.end()) {
            if (!desc.instanceOf) return Problem("\"overrides\" needs a \"template\"");
            if (!ovs->is_array()) return Problem("\"overrides\" must be a list");
            desc.overrides.resize(ovs->size());
            for (size_t i = 0; i < ovs->size(); ++i) {
                const json& o = (*ovs)[i];
                // An entry that is not an object passes both blocks untouched and is refused by
                // ReadComponent. Without "object" the path stays empty and means the instance's
                // root; without "index" it is 0, the first component of the class.
                if (o.is_object() && o.contains("object")) {
                    if (!o["object"].is_string()) return Problem("override: \"object\" must be a path");
                    desc.overrides[i].objectPath = o["object"].get<std::string>();
                }
                if (o.is_object() && o.contains("index")) {
                    if (!o["index"].is_number_integer() || o["index"].get<int>() < 0)
                        return Problem("override: \"index\" must be a whole number from 0");
                    desc.overrides[i].index = o["index"].get<int>();
                }
                if (!ReadComponent(o, desc.overrides[i].component, true, nullptr)) return false;
                // A renamed child or a dropped component refuses the file, not just the override.
                if (std::string why = OverrideProblem(*desc.instanceOf, desc.overrides[i]); !why.empty())
                    return Problem(why);
            }
        }
        // Shape has checked that this is a list and made one description per entry, so the indexes
        // match.
        if (auto children = j.find("children"); children != j.end())
            for (size_t i = 0; i < children->size(); ++i)
                if (!Fill((*children)[i], desc.children[i])) return false;
        return true;
    }

    Registry& registry_;
    const LayerTable& layers_;
    AssetStore& assets_;
    TemplateLibrary& templates_;
    std::string file_;
    bool isTemplate_;
    std::string origin_;
    std::string path_;
    std::string problem_;
    // Indexed by ObjectDesc::node, as is nodePaths_; the descriptions themselves belong to the
    // caller.
    std::vector<ObjectDesc*> nodes_;
    std::vector<std::string> nodePaths_;
    // Holds the first number given to each path; a later object with the same path is in nodes_
    // but cannot be found by path.
    std::unordered_map<std::string, int> paths_;
};

bool ParseFile(const std::filesystem::path& path, json& doc, std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text, error)) return false;
    doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = path.string() + ": not valid JSON";
        return false;
    }
    return true;
}

}  // namespace

bool SceneFile::ReadScene(const std::filesystem::path& path, const std::string& name, SceneDesc& out,
                          std::string& error) {
    json doc;
    if (!ParseFile(path, doc, error)) return false;
    out.name = name;
    return ReadSceneJson(doc, path.string(), out, error);
}

bool SceneFile::ReadTemplate(const std::filesystem::path& path, Template& out, std::string& error) {
    json doc;
    if (!ParseFile(path, doc, error)) return false;
    return ReadTemplateJson(doc, path.string(), out, error);
}

bool SceneFile::ReadSceneJson(const json& doc, const std::string& file, SceneDesc& out, std::string& error) {
    out.file = file;
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        error = file + ": a scene file is an object with a list \"objects\"";
        return false;
    }
    for (auto& [key, value] : doc.items()) {
        (void)value;
        if (key != "objects" && key != "comment" && key != "map") {
            error = file + ": unknown key \"" + key + "\"";
            return false;
        }
    }
    // Descriptions hold pointers into the tree: it must not move while it is read.
    out.roots.clear();
    // A group template's objects are read as the file's own, so they come first.
    json objects;
    Reader reader(registry_, layers_, assets_, templates_, file, false);
    // Writes the expanded list into `objects` and fills the origins, which have to be there before
    // ShapeAll uses them in messages.
    if (!PlaceTemplateGroups(doc["objects"], templates_.folder(), registry_, file, objects, reader.origins,
                             error))
        return false;
    out.roots.reserve(objects.size());
    // Runs before the map is built, so that map objects can refer to objects of the scene file by
    // path.
    if (!reader.ShapeAll(objects, out.roots, error)) return false;
    std::vector<ObjectDesc> mapRoots;
    if (auto m = doc.find("map"); m != doc.end()) {
        if (!m->is_string() || !AssetStore::SafeName(m->get<std::string>())) {
            error = file + ": \"map\" must name a Tiled map inside the assets folder (\"levels/1-1.tmj\")";
            return false;
        }
        // The assets folder is taken to be the parent of the templates folder, and the map's name
        // is relative to it.
        std::filesystem::path assetsDir = templates_.folder().parent_path();
        std::filesystem::path mapFile = assetsDir / m->get<std::string>();
        out.map = mapFile.string();
        TiledMap map;
        // A refusal names the scene first, then the map and what is wrong with it.
        if (!TiledMap::Load(mapFile, map, error)) {
            error = file + ": map " + error;
            return false;
        }
        TiledLevel level(registry_, layers_, assets_, templates_, assetsDir);
        level.Build(map, reader, mapRoots);
        // Copied before the errors are tested, so the caller gets the warnings even when the map
        // is refused.
        out.warnings = level.warnings();
        out.places = level.places();
        if (!level.errors().empty()) {
            if (!keepGoing) {
                error = file + ": map " + level.errors()[0];
                for (size_t i = 1; i < level.errors().size(); ++i) error += "\n" + level.errors()[i];
                return false;
            }
            // FillAll still follows, so a fault in the scene file's own objects refuses the scene
            // even with keepGoing.
            out.problems = level.errors();
        }
    }
    if (!reader.FillAll(objects, out.roots, out.nodeCount, error)) return false;
    if (!mapRoots.empty()) {
        // The map's objects come first: the world, then what the scene file adds to it.
        for (auto& r : out.roots) mapRoots.push_back(std::move(r));
        // Reordering leaves the node numbers alone: with one file object, 0, and two map objects,
        // 1 and 2, the roots stand as 1, 2, 0, and Builder stores each under its own number. The
        // roots may move now because the reader's pointers to them are no longer used.
        out.roots = std::move(mapRoots);
    }
    return true;
}

bool SceneFile::ReadTemplateJson(const json& doc, const std::string& file, Template& out,
                                 std::string& error) {
    out.file = file;
    if (!doc.is_object()) {
        error = file + ": a template file is one object";
        return false;
    }
    if (IsTemplateGroup(doc)) {
        error = file + ": a group of objects (\"objects\"), placed only by a scene file's object list";
        return false;
    }
    std::vector<ObjectDesc> roots;
    Reader reader(registry_, layers_, assets_, templates_, file, true);
    // Wrapped in a list of one, the template goes through the same passes as a scene, and Reader
    // treats entry 0 as the template's root.
    json list = json::array({doc});
    if (!reader.Read(list, roots, out.nodeCount, error)) return false;
    out.root = std::move(roots[0]);
    return true;
}

}  // namespace engine
