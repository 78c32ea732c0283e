/*
 * Builds the Markdown tables of the custom properties that a Tiled map object can set. Templates
 * come first, each loaded through the library and reduced to the classes on its root and the paths
 * of its children; the registered classes follow by themselves. RootClasses and ChildList walk the
 * template descriptions through nested instances, and Table turns class fields into rows.
 * Everything goes into one text stream, which LevelGuideTables trims and returns.
 */
#include "engine/data/LevelGuide.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/TextFile.h"
#include "engine/data/Registry.h"
#include "engine/data/TemplateGroup.h"
#include "engine/data/TemplateLibrary.h"

namespace engine {

namespace {

/// How a field's value is written as a Tiled custom property.
std::string TiledType(const std::string& fieldType) {
    if (fieldType == "bool" || fieldType == "int" || fieldType == "float") return fieldType;
    if (fieldType == "text") return "string";
    if (fieldType == "vector2") return "string `x, y`";
    if (fieldType == "vector3") return "string `x, y` or `x, y, z`";
    if (fieldType == "color") return "color";
    if (fieldType == "layer mask") return "string `Ground, Player`";
    if (fieldType == "reference") return "object (or string: a scene object's path)";
    if (fieldType == "template") return "string (a template's name) or file";
    if (fieldType == "asset") return "string (the asset's name) or file";
    if (fieldType == "list") return "`name[0]`, `name[1]`, …; a path: object (a polyline)";
    // A type without a line above appears under its own name, so a new field type still gets a
    // usable row.
    return fieldType;
}

// A bare pipe would end the Markdown cell and shift the columns, so each one gets a backslash in
// front.
std::string Cell(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out.empty() ? "" : out;
}

void Table(std::ostringstream& out, const std::vector<const ClassInfo*>& classes) {
    out << "| Property | Tiled type | Field | Meaning |\n|---|---|---|---|\n";
    // The set spans the classes, so their order decides who keeps the short name: if Pig and Mover
    // both have speed and Pig comes first, the rows are speed and Mover.speed.
    std::set<std::string> seen;
    for (const ClassInfo* cls : classes)
        for (const FieldInfo& f : cls->fields) {
            // A name that an earlier class on the object also has is reached as Class.field.
            std::string property = seen.insert(f.name).second ? f.name : cls->name + "." + f.name;
            out << "| `" << property << "` | " << TiledType(f.typeName) << " | " << cls->name << "." << f.name
                << " | " << Cell(f.description) << " |\n";
        }
}

// Lists the object's own classes before those of its template, each class once, and follows
// instances of instances down to a plain object.
void RootClasses(const ObjectDesc& root, std::vector<const ClassInfo*>& out) {
    for (const auto& c : root.components)
        if (c.cls && std::find(out.begin(), out.end(), c.cls) == out.end()) out.push_back(c.cls);
    if (root.instanceOf) RootClasses(root.instanceOf->root, out);
}

/// The template's children with fields to set, each as the path its properties start with
/// ("BossHead", "Canvas/Score") and its classes that have fields.
void ChildList(std::ostringstream& out, const ObjectDesc& node, const std::string& parent) {
    // An instance read from a file has no children of its own; they stand in its template, so the
    // links are followed to the innermost one.
    const ObjectDesc* inner = &node;
    while (inner->instanceOf) inner = &inner->instanceOf->root;
    for (const ObjectDesc& child : inner->children) {
        std::string path = parent.empty() ? child.name : parent + "/" + child.name;
        std::vector<const ClassInfo*> classes;
        RootClasses(child, classes);
        std::string names;
        for (const ClassInfo* c : classes)
            if (!c->fields.empty()) names += (names.empty() ? "" : ", ") + c->name;
        if (!names.empty()) out << "- `" << path << "/`: " << names << "\n";
        // Runs even when the child itself has no fields, so that a deeper child with fields is
        // still listed under its full path.
        ChildList(out, child, path);
    }
}

}  // namespace

std::string LevelGuideTables(const Registry& registry, TemplateLibrary& templates) {
    std::ostringstream out;
    std::vector<std::string> names = templates.Names();

    out << "### Templates\n\nA map object whose type is a template's name places that template; its custom "
           "properties set the fields of the components on the template's root, and, named "
           "`Child/field`, those of its children.\n\n";
    for (const auto& name : names) {
        std::string error;
        out << "#### " << name << "\n\n";
        // Groups are sorted out first because the template reader refuses them. A file that cannot
        // be read goes on to Load, whose message is then printed.
        if (std::string text; ReadTextFile(templates.folder() / (name + ".json"), text, error) &&
                              IsTemplateGroup(nlohmann::json::parse(text, nullptr, false))) {
            out << "A group of objects for a scene file's object list (see `scene-format.md`), not for a "
                   "map.\n\n";
            continue;
        }
        const Template* tpl = templates.Load(name, &error);
        if (!tpl) {
            // Named from the templates folder, so the text is the same wherever the assets lie.
            for (size_t at; (at = error.find(templates.folder().string())) != std::string::npos;)
                error.replace(at, templates.folder().string().size(), "templates");
            out << "Refused: " << Cell(error) << "\n\n";
            continue;
        }
        std::vector<const ClassInfo*> classes;
        RootClasses(tpl->root, classes);
        std::vector<const ClassInfo*> withFields;
        for (const ClassInfo* c : classes)
            if (!c->fields.empty()) withFields.push_back(c);
        // Collected apart, so that its emptiness can be tested before choosing which text to
        // write.
        std::ostringstream children;
        ChildList(children, tpl->root, "");
        if (withFields.empty() && children.str().empty()) {
            out << "No properties.\n\n";
            continue;
        }
        if (withFields.empty())
            out << "Its root has no properties.\n";
        else
            Table(out, withFields);
        if (!children.str().empty())
            out << "\nIts children, whose fields are set as `Child/field` (see the classes below):\n\n"
                << children.str();
        out << "\n";
    }

    out << "### Component classes\n\nA map object whose type is a class's name (and no template's) is an "
           "object "
           "with that one component; its custom properties set the component's fields.\n\n";
    std::vector<const ClassInfo*> classes;
    for (const auto& c : registry.classes()) classes.push_back(c.get());
    // Sorting by name keeps the guide independent of the registration order.
    std::sort(classes.begin(), classes.end(), [](auto* a, auto* b) { return a->name < b->name; });
    for (const ClassInfo* c : classes) {
        out << "#### " << c->name << "\n\n";
        if (c->fields.empty()) {
            out << "No properties.\n\n";
            continue;
        }
        // A single class gives no prefixed names, since a class holds each field name once.
        Table(out, {c});
        out << "\n";
    }
    // Sections end in blank lines; these are cut so that the text ends in exactly one newline.
    std::string text = out.str();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text + "\n";
}

}  // namespace engine
