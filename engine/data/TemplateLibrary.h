#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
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
    /// The name of every template file in the folder, sorted: what exists, for the lists that
    /// tools and tests make from it.
    std::vector<std::string> Names() const;
    /// The templates whose root carries a component of a class that is (or derives from) C++
    /// type `type`, through template instances too; sorted, unreadable ones left out.
    std::vector<std::string> NamesWithRootOf(std::type_index type);

private:
    std::filesystem::path folder_;
    Registry& registry_;
    const LayerTable& layers_;
    AssetStore& assets_;
    std::map<std::string, std::unique_ptr<Template>> templates_;
    std::vector<std::string> loadOrder_;  // names in the order their reading began
};

}  // namespace engine
