/*
 * Expands groups of objects into the plain object list of a scene, working on raw JSON. An entry
 * that names a group file is replaced by a copy of that file's objects, with the entry's overrides
 * merged into the copy first; other entries pass through unchanged. An override aimed inside a
 * placed template is not resolved here but handed on to that template's own overrides. A separate
 * check works on finished descriptions instead of JSON and tells whether an override still fits
 * its template.
 */
#include "engine/data/TemplateGroup.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/TextFile.h"
#include "engine/data/ObjectDesc.h"
#include "engine/data/Registry.h"

namespace engine {

using nlohmann::json;

// The key alone decides: {"objects": 5} counts as a group too and is refused later, when
// PlaceTemplateGroups finds that it is no list. A null or discarded document is not an object, so
// it is no group.
bool IsTemplateGroup(const json& templateDoc) {
    return templateDoc.is_object() && templateDoc.contains("objects");
}

namespace {

/// The name an object of a file goes by: its own, else its template's.
std::string NameOf(const json& object) {
    // A "name" that is not text is passed over in favour of the template's name. With neither, the
    // object goes by the empty name.
    if (auto n = object.find("name"); n != object.end() && n->is_string()) return n->get<std::string>();
    if (auto t = object.find("template"); t != object.end() && t->is_string()) return t->get<std::string>();
    return {};
}

// Serves the overrides of one group entry, one Apply call each. When Apply returns false,
// `problem` holds the message and the members are unchanged, because every check comes before the
// first write.
class GroupPlacer {
public:
    GroupPlacer(const Registry& registry, std::string group)
        : registry_(registry), group_(std::move(group)) {}

    /// Writes the override `o` into the group's objects `members`.
    bool Apply(json& members, const json& o) {
        if (!o.is_object()) return Problem("an override must be a JSON object");
        auto path = o.find("object");
        if (path == o.end() || !path->is_string() || path->get<std::string>().empty())
            return Problem("an override of a group names its \"object\", a path such as \"Canvas\"");
        where_ = "override of \"" + path->get<std::string>() + "\": ";
        auto cls = o.find("class");
        if (cls == o.end() || !cls->is_string()) return Problem("a component needs a \"class\" name");
        const ClassInfo* info = registry_.Find(cls->get<std::string>());
        if (!info) return Problem("unknown component class \"" + cls->get<std::string>() + "\"");
        where_ += "component \"" + info->name + "\": ";
        int index = 0;
        if (auto i = o.find("index"); i != o.end()) {
            if (!i->is_number_integer() || i->get<int>() < 0)
                return Problem("\"index\" must be a whole number from 0");
            index = i->get<int>();
        }
        // Fields are checked by name only, and "enabled" by type as well; whether a value suits
        // its field is left to whoever reads the merged object.
        for (auto& [key, value] : o.items()) {
            if (key == "object" || key == "class" || key == "index") continue;
            if (key == "enabled") {
                if (!value.is_boolean()) return Problem("\"enabled\" must be true or false");
                continue;
            }
            if (!info->FindField(key)) return Problem("unknown field \"" + key + "\"");
        }

        // Down the path by names; a template placed on the way takes the rest of it.
        std::vector<std::string> names;
        const std::string& full = path->get<std::string>();
        // Splits the path at each slash: "Canvas/Panel" gives "Canvas" from position 0, then
        // "Panel" from position 7, where no further slash ends the loop.
        for (size_t at = 0, slash;; at = slash + 1) {
            slash = full.find('/', at);
            names.push_back(full.substr(at, slash == std::string::npos ? slash : slash - at));
            if (slash == std::string::npos) break;
        }
        json* list = &members;
        json* target = nullptr;
        std::string walked, rest;
        for (size_t k = 0; k < names.size(); ++k) {
            walked += (k ? "/" : "") + names[k];
            target = nullptr;
            // `list` is null when the object before had no "children" array, so a path that goes
            // on below it ends in the "no object" message. Of several objects with the same name
            // the first one is taken.
            if (list)
                for (json& m : *list)
                    if (m.is_object() && NameOf(m) == names[k]) {
                        target = &m;
                        break;
                    }
            if (!target) return Problem("the group has no object \"" + walked + "\"");
            if (target->contains("template")) {
                // What is left of the path is counted from the template's own root: for
                // "Canvas/Panel/Icon" with "Panel" a placed template, `rest` becomes "Icon".
                for (size_t r = k + 1; r < names.size(); ++r) rest += (rest.empty() ? "" : "/") + names[r];
                break;
            }
            auto children = target->find("children");
            list = children != target->end() && children->is_array() ? &*children : nullptr;
        }

        if (target->contains("template")) {
            // The override moves on as a whole, with its class, index and fields, and only its
            // path is shortened. An empty rest means the template's root, which is written by
            // leaving "object" out.
            json carried = o;
            if (rest.empty())
                carried.erase("object");
            else
                carried["object"] = rest;
            json& overrides = (*target)["overrides"];
            if (!overrides.is_array()) overrides = json::array();
            // Appended after the overrides the group file itself gives this template, so their
            // order in the list is kept.
            overrides.push_back(std::move(carried));
            return true;
        }
        auto components = target->find("components");
        if (components != target->end() && components->is_array()) {
            int seen = 0;
            for (json& c : *components) {
                if (!c.is_object()) continue;
                auto k = c.find("class");
                // `seen` counts only components of the wanted class, since the tests before it cut
                // the expression short. With index 1 the first match is skipped (0 < 1) and the
                // second is written to (1 < 1 fails).
                if (k == c.end() || *k != info->name || seen++ < index) continue;
                for (auto& [key, value] : o.items())
                    if (key != "object" && key != "class" && key != "index") c[key] = value;
                return true;
            }
        }
        return Problem(index ? "the object has no component of this class number " + std::to_string(index)
                             : "the object has no such component");
    }

    std::string problem;

private:
    // Returns false so that a check can report and leave Apply in one statement.
    bool Problem(const std::string& text) {
        problem = "object \"" + group_ + "\": " + where_ + text;
        return false;
    }

    const Registry& registry_;
    std::string group_;
    // How far the current override has been understood, put in front of the message: first the
    // object's path, then the component's class.
    std::string where_;
};

}  // namespace

// Needs `o.component.cls` to be set, as the message is built from it before anything is looked up.
std::string OverrideProblem(const Template& tpl, const OverrideDesc& o) {
    std::string what = "override of \"" + o.component.cls->name + "\"" +
                       (o.objectPath.empty() ? "" : " on \"" + o.objectPath + "\"") + ": template \"" +
                       tpl.name + "\" has ";
    const ObjectDesc* at = &tpl.root;
    // Walks "Arm/Hand" as "Arm" (0 to 3), then "Hand" (4 to 8). An empty path skips the loop and
    // means the template's root; a missing child leaves `at` null, which ends the walk.
    for (size_t from = 0, slash; at && from < o.objectPath.size(); from = slash + 1) {
        slash = o.objectPath.find('/', from);
        if (slash == std::string::npos) slash = o.objectPath.size();
        std::string name = o.objectPath.substr(from, slash - from);
        // An instance of another template is looked up by that template's root, where its children
        // stand.
        const ObjectDesc& shape = at->instanceOf ? at->instanceOf->root : *at;
        at = nullptr;
        for (const auto& child : shape.children)
            if (child.name == name) {
                at = &child;
                break;
            }
    }
    if (!at) return what + "no object \"" + o.objectPath + "\"";
    int count = 0;
    for (const auto& c : (at->instanceOf ? at->instanceOf->root : *at).components)
        count += c.cls == o.component.cls;
    if (count == 0) return what + "no such component there";
    // Numbers start at 0, so with two such components index 1 is the last that fits and index 2 is
    // refused.
    if (o.index >= count)
        return what + std::to_string(count) + " such component(s), none numbered " + std::to_string(o.index);
    return {};
}

// `out` and `origins` grow in step, so origins[i] always tells of out[i]. When this returns false
// they hold only what was placed before the problem and should not be used.
bool PlaceTemplateGroups(const json& objects, const std::filesystem::path& templatesDir,
                         const Registry& registry, const std::string& file, json& out,
                         std::vector<std::string>& origins, std::string& error) {
    out = json::array();
    origins.clear();
    for (const json& entry : objects) {
        auto tpl = entry.is_object() ? entry.find("template") : entry.end();
        std::string name = tpl != entry.end() && tpl->is_string() ? tpl->get<std::string>() : std::string();
        json doc;
        std::filesystem::path path = templatesDir / (name + ".json");
        // A name that SafeName refuses is never looked up on disk. Parsing runs without
        // exceptions, so a broken file gives a discarded value, and like a missing file it fails
        // the group test below.
        if (!name.empty() && AssetStore::SafeName(name)) {
            std::string text, why;
            std::error_code ec;
            if (std::filesystem::is_regular_file(path, ec) && ReadTextFile(path, text, why))
                doc = json::parse(text, nullptr, false);
        }
        if (!IsTemplateGroup(doc)) {
            // One object, or not readable: the scene reader takes it as it is, and says so.
            out.push_back(entry);
            origins.emplace_back();
            continue;
        }
        auto fail = [&](const std::string& text) {
            error = file + ": " + text;
            return false;
        };
        for (auto& [key, value] : entry.items()) {
            (void)value;
            if (key != "template" && key != "overrides")
                return fail("object \"" + name + "\": template \"" + name +
                            "\" is a group of objects, which keep their own names and places; it takes "
                            "only \"overrides\", not \"" +
                            key + "\"");
        }
        for (auto& [key, value] : doc.items()) {
            (void)value;
            if (key != "objects" && key != "comment")
                return fail(path.string() + ": unknown key \"" + key + "\"");
        }
        // The objects are copied for this entry, so the same group placed twice takes two
        // independent sets of overrides.
        json members = doc["objects"];
        if (!members.is_array()) return fail(path.string() + ": \"objects\" must be a list");
        if (auto ovs = entry.find("overrides"); ovs != entry.end()) {
            if (!ovs->is_array()) return fail("object \"" + name + "\": \"overrides\" must be a list");
            GroupPlacer placer(registry, name);
            for (const json& o : *ovs)
                if (!placer.Apply(members, o)) return fail(placer.problem);
        }
        for (json& m : members) {
            out.push_back(std::move(m));
            origins.push_back("template \"" + name + "\" (" + path.string() + ")");
        }
    }
    return true;
}

}  // namespace engine
