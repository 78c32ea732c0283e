#pragma once
#include <string>

namespace engine {

class Registry;
class TemplateLibrary;

/// The part of docs/level-design.md that lists, for every template of the assets and every
/// component class, the custom properties a map object of that type takes: each field's
/// name, the Tiled property type to give it, and the field's one-line description. Made from
/// the field declarations themselves (`fruitrun --level-guide`), so the guide follows the code.
std::string LevelGuideTables(const Registry& registry, TemplateLibrary& templates);

}  // namespace engine
