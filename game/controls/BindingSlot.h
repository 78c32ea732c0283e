#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class Text;
}  // namespace engine

namespace game {

class ActionBindings;

/// One place of the controls page that holds a key of an action (`slot` 1 to 4) or its pad
/// button (`slot` 0): a button whose label names what is bound there. A click asks the page
/// (the ControlsPage above it) to wait for the key or button the player presses next.
class BindingSlot : public engine::Component {
public:
    /// "left", "right", "jump", "throw" or "pause".
    std::string action;
    int slot = 1;
    engine::Ref<engine::Text> label;

    void Start() override;
    /// Bound to the button's click.
    void Choose();
    /// Writes what `bindings` hold here; `waiting`: the page waits for this place's key.
    void Show(const ActionBindings& bindings, bool waiting);

    static void Register(engine::Registry& registry);
};

}  // namespace game
