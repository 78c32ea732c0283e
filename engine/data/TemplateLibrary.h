#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/ObjectDesc.h"

namespace engine {

class Registry;
class LayerTable;

/// Reads and keeps the templates of assets/templates/, each once. A template may name other
/// templates and itself (a spawner making its own kind); a broken one is refused with a
/// message naming the file, the object path and the field.
class TemplateLibrary {
public:
    TemplateLibrary(std::filesystem::path folder, Registry& registry, const LayerTable& layers,
                    AssetStore& assets);

    /// The template `name`, read on first use; null with `error` set when it is missing or broken.
    const Template* Load(const std::string& name, std::string* error = nullptr);
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    Registry& registry_;
    const LayerTable& layers_;
    AssetStore& assets_;
    std::map<std::string, std::unique_ptr<Template>> templates_;
    std::vector<std::string> loadOrder_;  // names in the order their reading began
};

}  // namespace engine
