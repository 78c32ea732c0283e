#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/input/Key.h"

namespace engine {
class Registry;
}

namespace game {

/// A hint that names the control the player has in hand: the key on a keyboard, the pad's
/// button with a pad, the touch button on a touch screen, by the input used last (as the
/// level HUD tells it, ControllerManager). It sets the text of the Text on its own object.
/// With `action` set ("throw"), "{key}" in `keysText` becomes the first key bound to it and
/// "{pad}" in `padText` its pad button, so the hint names the player's own choice.
class InputHint : public engine::Component {
public:
    std::string keysText;
    std::string padText;
    std::string touchText;
    std::string action;

    void Start() override;
    void Update() override;
    /// Takes other words (a level's hint zone hands its own over) and shows them at once.
    void SetWords(std::string keys, std::string pad, std::string touch, std::string forAction);

    static void Register(engine::Registry& registry);

private:
    /// The text for the input in use; rebuilt only when the input or the key changes.
    void Refresh(int mode, engine::Key key);

    int mode_ = -1;
    engine::Key key_ = engine::Key::None;
};

}  // namespace game
