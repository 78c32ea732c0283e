#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class LayerTable;
class Registry;

/// Every class scene and template files may name, from the one declaration of its fields:
/// name, type, default (read from a freshly made component through the field's codec, layer
/// masks named by `layers`) and the one-line description. `fruitrun --list-classes` prints
/// it, docs/classes.md is its Markdown, and the level tools read the JSON.
std::string ClassListMarkdown(const Registry& registry, const LayerTable& layers);
nlohmann::json ClassListJson(const Registry& registry, const LayerTable& layers);

}  // namespace engine
