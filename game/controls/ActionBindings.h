#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Key.h"

namespace engine {
class Input;
class Log;
class Settings;
}  // namespace engine

namespace game {

/// The hero's actions that keys and pad buttons are bound to.
enum class Action : uint8_t { Left, Right, Jump, Throw, Pause };
inline constexpr int kActionCount = 5;

/// The keys of one action: up to four keyboard keys (unused slots Key::None) and one pad
/// button (None: no button).
struct Binding {
    static constexpr int kMaxKeys = 4;
    std::array<engine::Key, kMaxKeys> keys{};
    engine::Key pad = engine::Key::None;

    bool Has(engine::Key key) const;
    bool operator==(const Binding&) const = default;
};

/// Which keys and pad buttons work each action, the player's own choice: read from the
/// stored settings (one text per action, "bindJump" = "Space Up W Z | GamepadA"), changed on
/// the controls page, where a key or button that another action holds moves over and the
/// other action takes the one it replaced. The defaults are the arrows and A/D to run, Space,
/// Up, W and Z to jump, F, X and both Shifts to throw and sprint, Escape and P to pause; the
/// pad's A jumps, X throws and Start pauses, and its stick and d-pad always run (they are
/// the arrows).
class ActionBindings {
public:
    static ActionBindings Defaults();
    /// The stored bindings; an action never stored has its defaults, and one stored wrongly
    /// (an unknown key name) is reported in `log` with the settings file and the key, and
    /// has its defaults too.
    static ActionBindings Read(const engine::Settings& settings, engine::Log* log = nullptr);
    void Write(engine::Settings& settings) const;

    const Binding& of(Action action) const { return bindings_[size_t(action)]; }

    /// Puts `key` into slot `slot` of `action` (None empties the slot). Where another action
    /// (or another slot of this one) held `key`, it takes the key this slot held before: the
    /// action that gave way, if any.
    std::optional<Action> BindKey(Action action, int slot, engine::Key key);
    /// Makes `button` the pad button of `action`; another action that had it takes this
    /// action's old button (the one that gave way, if any).
    std::optional<Action> BindPad(Action action, engine::Key button);

    /// The action's key or pad button went down this frame / is held.
    bool Pressed(const engine::Input& input, Action action) const;
    /// `arrows` false leaves the arrow keys out (on the skateboard they only steer, as the
    /// stick does).
    bool Held(const engine::Input& input, Action action, bool arrows = true) const;

    /// A key as the game's pictures and hints name it: "SPACE", "SHIFT", "ESC", and the pad's
    /// buttons by their letters or names ("A", "START", "LB"); "" for None.
    static std::string Label(engine::Key key);

    /// The stored-settings key of an action ("bindLeft").
    static std::string_view SettingsKey(Action action);
    /// The action's name as data writes it ("left", "right", "jump", "throw", "pause").
    static std::string_view Name(Action action);
    static std::optional<Action> FromName(std::string_view name);

    bool operator==(const ActionBindings&) const = default;

private:
    std::array<Binding, kActionCount> bindings_{};
};

}  // namespace game
