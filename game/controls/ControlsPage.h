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

class BindingSlot;

/// The controls page (template ControlsPage): each action of the hero with its keys, its
/// pad button and its touch button, and the player's own choice of them. Each key and the
/// pad button is a place (BindingSlot): click it, then press the key (or the pad button) it
/// should hold; Backspace empties it, a click elsewhere or another kind of input leaves it as
/// it was. A key another action held moves over, and that action takes the key it replaced
/// (the status line says so). "Defaults" brings back the usual keys. Every change is stored
/// at once (BindingsSystem). The title menu, the settings screen and the pause screen each
/// place one and a button that shows it; its "back" button or the pad's B hide it again.
class ControlsPage : public engine::Component {
public:
    /// The line under the table: what to do, what is awaited, what moved.
    engine::Ref<engine::Text> status;
    std::string chooseText = "CHOOSE A PLACE, THEN PRESS ITS NEW KEY";
    /// {action} is the action's name in capitals.
    std::string waitKeyText = "PRESS A KEY FOR {action} (BACKSPACE EMPTIES)";
    std::string waitPadText = "PRESS A PAD BUTTON FOR {action}";
    /// {key}: the key that moved; {action}: the action that took the one it replaced.
    std::string swapText = "{key} MOVED: {action} TOOK THE KEY IT REPLACED";
    std::string defaultsText = "THE USUAL KEYS ARE BACK";

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Show();
    void Hide();
    /// Brings back the usual keys and pad buttons.
    void Defaults();

    /// A place of the page (its BindingSlots announce themselves when they start).
    void Add(BindingSlot& slot);
    /// Waits for the key or button that `slot` should hold.
    void Capture(BindingSlot& slot);
    /// Whether the page is waiting for a key (the screen under it takes none meanwhile).
    bool capturing() const;

    static void Register(engine::Registry& registry);

private:
    void Refresh();
    void EndCapture();
    void Say(const std::string& text);

    std::vector<engine::Ref<BindingSlot>> slots_;
    engine::Ref<BindingSlot> capture_;
    uint64_t captureFrame_ = 0;
};

}  // namespace game
