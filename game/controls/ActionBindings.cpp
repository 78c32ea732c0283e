/*
 * Turns stored text into key bindings and back, swaps keys between actions, and asks the input
 * whether an action is pressed or held. Read starts from the defaults and lets each valid stored
 * text replace one action's binding; Write stores the bindings as text of the same form. BindKey
 * and BindPad change only the object in memory, so a change lasts only once Write has stored it.
 * Pressed and Held share one search over an action's pad button and keys.
 */
#include "game/controls/ActionBindings.h"

#include <cctype>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"

namespace game {

using engine::Key;

namespace {

// Both tables are indexed by the number of the Action, so their order must follow the enum's:
// index 2 is "jump" here and "bindJump" below.
constexpr std::string_view kNames[kActionCount] = {"left", "right", "jump", "throw", "pause"};
constexpr std::string_view kSettingsKeys[kActionCount] = {"bindLeft", "bindRight", "bindJump", "bindThrow",
                                                          "bindPause"};

// "Space Up W Z | GamepadA": the keys, then the pad button after the bar.
std::string Text(const Binding& b) {
    // The bar is written even when nothing is bound, so an action the player has emptied still
    // stores a text that is not empty, and Read does not take it for one never stored.
    std::string text;
    for (Key key : b.keys)
        if (key != Key::None) {
            if (!text.empty()) text += ' ';
            text += engine::KeyName(key);
        }
    text += " | ";
    text += engine::KeyName(b.pad);
    return text;
}

// False (with the word at fault) when a name is no key, a pad button stands among the keys
// or a key in the pad's place, or there are more than four keys.
bool Parse(const std::string& text, Binding& out, std::string& fault) {
    // The result is built in a local binding, so `out` keeps what it had when a word is refused.
    // Read relies on this to leave the defaults in place.
    Binding b;
    // Without a bar this is npos: the whole text then counts as keys and the pad button stays
    // None.
    size_t bar = text.find('|');
    std::istringstream keys(text.substr(0, bar));
    std::string word;
    int n = 0;
    while (keys >> word) {
        Key key = engine::KeyFromName(word);
        if (key == Key::None || engine::IsGamepadButton(key) || n == Binding::kMaxKeys) {
            fault = word;
            return false;
        }
        b.keys[size_t(n++)] = key;
    }
    if (bar != std::string::npos) {
        std::istringstream pad(text.substr(bar + 1));
        if (pad >> word) {
            Key key = engine::KeyFromName(word);
            if (!engine::IsGamepadButton(key)) {
                fault = word;
                return false;
            }
            b.pad = key;
        }
    }
    out = b;
    return true;
}

}  // namespace

bool Binding::Has(Key key) const {
    // Free slots hold None, so without this test an action with a free slot would count None as
    // bound.
    if (key == Key::None) return false;
    if (key == pad) return true;
    for (Key k : keys)
        if (k == key) return true;
    return false;
}

ActionBindings ActionBindings::Defaults() {
    ActionBindings d;
    d.bindings_[size_t(Action::Left)] = {{Key::Left, Key::A}, Key::None};
    d.bindings_[size_t(Action::Right)] = {{Key::Right, Key::D}, Key::None};
    d.bindings_[size_t(Action::Jump)] = {{Key::Space, Key::Up, Key::W, Key::Z}, Key::GamepadA};
    d.bindings_[size_t(Action::Throw)] = {{Key::F, Key::X, Key::LeftShift, Key::RightShift}, Key::GamepadX};
    d.bindings_[size_t(Action::Pause)] = {{Key::Escape, Key::P}, Key::GamepadStart};
    return d;
}

ActionBindings ActionBindings::Read(const engine::Settings& settings, engine::Log* log) {
    ActionBindings b = Defaults();
    for (int i = 0; i < kActionCount; ++i) {
        std::string text = settings.GetString(kSettingsKeys[i]);
        // An empty text counts as never stored, so the defaults stay without a report.
        if (text.empty()) continue;
        std::string fault;
        if (!Parse(text, b.bindings_[size_t(i)], fault) && log)
            log->Error(settings.file().string() + ": \"" + std::string(kSettingsKeys[i]) + "\" \"" + text +
                       "\": \"" + fault + "\" is not a key of its place; " + std::string(kNames[i]) +
                       " keeps its usual keys");
    }
    return b;
}

void ActionBindings::Write(engine::Settings& settings) const {
    for (int i = 0; i < kActionCount; ++i) settings.SetString(kSettingsKeys[i], Text(bindings_[size_t(i)]));
}

std::optional<Action> ActionBindings::BindKey(Action action, int slot, Key key) {
    // Slots count from 0 here, while BindingSlot's count from 1. A refused or unchanged key also
    // returns nullopt, just as a change that displaced nobody does.
    if (slot < 0 || slot >= Binding::kMaxKeys || engine::IsGamepadButton(key)) return std::nullopt;
    Key& place = bindings_[size_t(action)].keys[size_t(slot)];
    Key old = place;
    if (key == old) return std::nullopt;
    std::optional<Action> gave;
    // Emptying a slot skips the swap, since None would match every free slot and hand each the old
    // key. Otherwise, with the defaults, putting F into Jump's slot 0 gives Throw's slot 0 Space
    // and returns Throw.
    if (key != Key::None)
        for (int i = 0; i < kActionCount; ++i)
            for (Key& k : bindings_[size_t(i)].keys)
                if (k == key && &k != &place) {
                    k = old;
                    gave = Action(i);
                }
    place = key;
    return gave;
}

std::optional<Action> ActionBindings::BindPad(Action action, Key button) {
    if (button != Key::None && !engine::IsGamepadButton(button)) return std::nullopt;
    Key& place = bindings_[size_t(action)].pad;
    Key old = place;
    if (button == old) return std::nullopt;
    std::optional<Action> gave;
    // This action's own button cannot match, as it still holds `old`, which differs from `button`.
    // With the defaults, giving Jump GamepadX leaves Throw with GamepadA.
    if (button != Key::None)
        for (int i = 0; i < kActionCount; ++i)
            if (bindings_[size_t(i)].pad == button) {
                bindings_[size_t(i)].pad = old;
                gave = Action(i);
            }
    place = button;
    return gave;
}

namespace {

// Whether `is` holds for the binding's pad button or one of its keys (the arrows only with
// `arrows`).
template <class Is>
bool AnyOf(const Binding& b, bool arrows, Is is) {
    // The pad button is tested first and does not depend on `arrows`, which filters the keyboard
    // slots only.
    if (b.pad != Key::None && is(b.pad)) return true;
    for (Key key : b.keys) {
        bool arrow = key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
        if (key != Key::None && (arrows || !arrow) && is(key)) return true;
    }
    return false;
}

}  // namespace

bool ActionBindings::Pressed(const engine::Input& input, Action action) const {
    return AnyOf(of(action), true, [&input](Key key) { return input.GetKeyDown(key); });
}

bool ActionBindings::Held(const engine::Input& input, Action action, bool arrows) const {
    return AnyOf(of(action), arrows, [&input](Key key) { return input.GetKey(key); });
}

std::string ActionBindings::Label(Key key) {
    switch (key) {
        case Key::LeftShift:
        case Key::RightShift:
            return "SHIFT";
        case Key::LeftControl:
        case Key::RightControl:
            return "CTRL";
        case Key::LeftAlt:
        case Key::RightAlt:
            return "ALT";
        case Key::Escape:
            return "ESC";
        case Key::Return:
            return "ENTER";
        case Key::Backspace:
            return "BKSP";
        case Key::GamepadLeftShoulder:
            return "LB";
        case Key::GamepadRightShoulder:
            return "RB";
        default:
            break;
    }
    std::string_view name = engine::KeyName(key);
    // Drops the seven letters of the prefix, so a name like "GamepadStart" becomes "START".
    if (name.starts_with("Gamepad")) name.remove_prefix(7);
    std::string label;
    // The cast matters because toupper is undefined for a negative char.
    for (char c : name) label += char(std::toupper(static_cast<unsigned char>(c)));
    return label;
}

std::string_view ActionBindings::SettingsKey(Action action) {
    return kSettingsKeys[size_t(action)];
}

std::string_view ActionBindings::Name(Action action) {
    return kNames[size_t(action)];
}

std::optional<Action> ActionBindings::FromName(std::string_view name) {
    // The match is exact, capitals included: "Jump" is no action.
    for (int i = 0; i < kActionCount; ++i)
        if (kNames[i] == name) return Action(i);
    return std::nullopt;
}

}  // namespace game
