#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

/// A hint that names the control the player has in hand: the key on a keyboard, the pad's
/// button with a pad, the touch button on a touch screen, by the input used last (as the
/// level HUD tells it, ControllerManager). It sets the text of the Text on its own object.
class InputHint : public engine::Component {
public:
    std::string keysText;
    std::string padText;
    std::string touchText;

    void Start() override { Update(); }
    void Update() override;

    static void Register(engine::Registry& registry);
};

}  // namespace game
