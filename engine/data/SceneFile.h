#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/data/ObjectDesc.h"

namespace engine {

class Registry;
class LayerTable;
class TemplateLibrary;

/// Reads scene and template files (JSON, see docs/scene-format.md) into checked
/// descriptions. Every problem is reported as "FILE: object PATH: component CLASS: field
/// NAME: what is wrong", and the file is refused whole.
class SceneFile {
public:
    SceneFile(Registry& registry, const LayerTable& layers, AssetStore& assets, TemplateLibrary& templates)
        : registry_(registry), layers_(layers), assets_(assets), templates_(templates) {}

    bool ReadScene(const std::filesystem::path& path, const std::string& name, SceneDesc& out,
                   std::string& error);
    bool ReadTemplate(const std::filesystem::path& path, Template& out, std::string& error);
    /// Reads from a parsed document; `file` names it in messages.
    bool ReadSceneJson(const nlohmann::json& doc, const std::string& file, SceneDesc& out,
                       std::string& error);
    bool ReadTemplateJson(const nlohmann::json& doc, const std::string& file, Template& out,
                          std::string& error);

    /// Reads on past the problems of a scene's map, leaving out what is at fault and listing
    /// the problems in SceneDesc::problems (the level checker); otherwise they refuse the scene.
    bool keepGoing = false;

private:
    Registry& registry_;
    const LayerTable& layers_;
    AssetStore& assets_;
    TemplateLibrary& templates_;
};

}  // namespace engine
