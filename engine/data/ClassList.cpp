#include "engine/data/ClassList.h"

#include <nlohmann/json.hpp>

#include "engine/data/Registry.h"

namespace engine {

namespace {

// Base classes named in files as the class takes them over, nearest first.
std::string BaseNames(const ClassInfo& cls) {
    std::string out;
    for (const ClassInfo* base : cls.bases) out += (out.empty() ? "" : ", ") + base->name;
    return out;
}

// A table cell holds one line, and a "|" would end it early.
std::string Cell(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == '|')
            out += "\\|";
        else if (c == '\n')
            out += ' ';
        else
            out += c;
    }
    return out;
}

}  // namespace

nlohmann::json ClassListJson(const Registry& registry, const LayerTable& layers) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& cls : registry.classes()) {
        auto instance = cls->Make();
        nlohmann::json c = {{"name", cls->name}, {"fields", nlohmann::json::array()}};
        nlohmann::json bases = nlohmann::json::array();
        for (const ClassInfo* base : cls->bases) bases.push_back(base->name);
        c["bases"] = bases;
        for (const FieldInfo& f : cls->fields)
            c["fields"].push_back({{"name", f.name},
                                   {"type", f.typeName},
                                   {"default", f.write(*instance, layers)},
                                   {"description", f.description}});
        nlohmann::json methods = nlohmann::json::array();
        for (const MethodInfo& m : cls->methods) methods.push_back(m.name);
        c["methods"] = methods;
        out.push_back(std::move(c));
    }
    return out;
}

std::string ClassListMarkdown(const Registry& registry, const LayerTable& layers) {
    std::string out =
        "# Component classes\n\n"
        "Every class that scene and template files may name, with its fields. Generated from the\n"
        "registrations by `fruitrun --list-classes`; do not edit by hand (a test compares this file\n"
        "with the program's output). Defaults are those of a freshly made component, written as a\n"
        "scene file would write them.\n";
    for (const auto& cls : registry.classes()) {
        auto instance = cls->Make();
        out += "\n## " + cls->name + "\n\n";
        if (!cls->bases.empty()) out += "Takes over the fields of " + BaseNames(*cls) + ".\n\n";
        if (cls->fields.empty()) {
            out += "No fields.\n";
        } else {
            out += "| Field | Type | Default | Description |\n|---|---|---|---|\n";
            for (const FieldInfo& f : cls->fields)
                out += "| `" + f.name + "` | " + f.typeName + " | `" +
                       Cell(f.write(*instance, layers).dump()) + "` | " + Cell(f.description) + " |\n";
        }
        if (!cls->methods.empty()) {
            out += "\nMethods data may call:";
            for (const MethodInfo& m : cls->methods) out += " `" + m.name + "`";
            out += "\n";
        }
    }
    return out;
}

}  // namespace engine
