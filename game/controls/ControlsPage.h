#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class Text;
}  // namespace engine

namespace game {

/// The controls page (template ControlsPage): each action of the hero with its keys, its
/// pad buttons and its touch button. The key lists are written from the keys the hero reads
/// (ActionKeys), so the page always says what the game does. The title menu, the settings
/// screen and the pause screen each place one and a button that shows it; its "back" button,
/// Escape or the pad's B hide it again.
class ControlsPage : public engine::Component {
public:
    engine::Ref<engine::Text> runKeys;
    engine::Ref<engine::Text> jumpKeys;
    engine::Ref<engine::Text> throwKeys;
    engine::Ref<engine::Text> pauseKeys;

    void Start() override;

    void Show();
    void Hide();

    /// The names of `keys` as the page shows them ("SPACE  UP  W  Z").
    static std::string KeyList(const std::vector<std::string>& names);

    static void Register(engine::Registry& registry);
};

}  // namespace game
