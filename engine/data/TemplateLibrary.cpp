/*
 * Finds templates by name, reads each file on first use and keeps the result, so that later
 * requests share one object. Reading goes through a scene file reader that is given this same
 * library, so a template that names others loads them in the middle of its own reading. The order
 * in which readings began is recorded to undo a failed one together with everything it pulled in.
 * Component fields that hold a template use the same lookup and are written back as its name.
 */
#include "engine/data/TemplateLibrary.h"

#include <algorithm>

#include "engine/core/AssetStore.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"

namespace engine {

TemplateLibrary::TemplateLibrary(std::filesystem::path folder, Registry& registry, const LayerTable& layers,
                                 AssetStore& assets)
    : folder_(std::move(folder)), registry_(registry), layers_(layers), assets_(assets) {}

// A folder that cannot be opened gives an empty list. Sorting is needed because a directory is
// listed in no set order.
std::vector<std::string> TemplateLibrary::Names() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

bool RootIsA(const ObjectDesc& root, std::type_index type) {
    for (const auto& c : root.components)
        if (c.cls && c.cls->IsA(type)) return true;
    return root.instanceOf && RootIsA(root.instanceOf->root, type);
}

}  // namespace

// Loads every template in the folder as a side effect. No error text is asked for, so templates
// that fail to load are dropped without a message.
std::vector<std::string> TemplateLibrary::NamesWithRootOf(std::type_index type) {
    std::vector<std::string> out;
    for (const auto& name : Names())
        if (const Template* t = Load(name); t && RootIsA(t->root, type)) out.push_back(name);
    return out;
}

const Template* TemplateLibrary::Load(const std::string& name, std::string* error) {
    // The entry found may still be in the middle of its reading, with `ready` not yet set; its
    // address is already final, its contents are not.
    if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
    if (!AssetStore::SafeName(name)) {
        if (error) *error = "bad template name \"" + AssetStore::Shown(name) + "\"";
        return nullptr;
    }
    std::filesystem::path path = folder_ / (name + ".json");
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (error) *error = "no template \"" + name + "\" (" + path.string() + ")";
        return nullptr;
    }
    // Entered before reading, so a template that names itself finds its own entry.
    auto& slot = templates_[name];
    slot = std::make_unique<Template>();
    slot->name = name;
    Template* tpl = slot.get();
    // While A is read and pulls in B and C, the list ends in A, B, C and A's mark is A's own
    // position, so a failure of A takes out all three.
    size_t mark = loadOrder_.size();
    loadOrder_.push_back(name);
    SceneFile reader(registry_, layers_, assets_, *this);
    std::string why;
    if (!reader.ReadTemplate(path, *tpl, why)) {
        // Templates read while this one was being read may point at it; they go with it, so
        // no kept template points at a refused one.
        for (size_t i = mark; i < loadOrder_.size(); ++i) templates_.erase(loadOrder_[i]);
        loadOrder_.resize(mark);
        if (error) *error = why;
        return nullptr;
    }
    // Set only once the whole file has been accepted.
    tpl->ready = true;
    return tpl;
}

bool FieldCodec<const Template*>::Parse(const nlohmann::json& j, LoadContext& ctx, Parsed& out,
                                        std::string& error) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) {
        error = "expected a template name (text) or null";
        return false;
    }
    out = ctx.templates.Load(j.get<std::string>(), &error);
    // Null in the file is a valid value, handled above; null from Load means failure, with its
    // message already in `error`.
    return out != nullptr;
}

nlohmann::json FieldCodec<const Template*>::Write(const Template* value, const LayerTable&) {
    return value ? nlohmann::json(value->name) : nlohmann::json(nullptr);
}

}  // namespace engine
