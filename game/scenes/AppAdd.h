#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

/// Two buttons that open the store pages of the game's two sibling apps through the
/// platform's URL opener. The apps' package identifiers are settings of the build
/// (FRUITRUN_SIBLING_APP_1 and FRUITRUN_SIBLING_APP_2, game/BuildSettings.h).
class AppAdd : public engine::Component {
public:
    /// Opens the first sibling app's store page.
    void OpenURL();
    /// Opens the second sibling app's store page.
    void OpenURL2();

    /// "market://details?id=" followed by `packageId`.
    static std::string StoreAddress(const std::string& packageId);

    static void Register(engine::Registry& registry);
};

}  // namespace game
