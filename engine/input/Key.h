#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

/// The keys the game can ask about. A gamepad's stick and d-pad feed the arrow keys (see
/// InputDevice); its buttons are keys of their own (GamepadA and on).
enum class Key : uint8_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    /// The pad's buttons, each a key of its own: the game binds them to its actions as it
    /// binds keyboard keys, and menus take A as "press" and B as "back". (The d-pad and the
    /// stick feed the arrow keys.)
    GamepadA,
    GamepadB,
    GamepadX,
    GamepadY,
    GamepadStart,
    GamepadBack,
    GamepadLeftShoulder,
    GamepadRightShoulder,
    Count
};

constexpr int kKeyCount = int(Key::Count);

/// The key's name as data and docs write it: "A", "Space", "Left", "F11"; "" for None.
std::string_view KeyName(Key key);
/// The key of a name (case-insensitive), or Key::None.
Key KeyFromName(std::string_view name);
/// Whether the key is one of a gamepad's buttons (GamepadA to GamepadRightShoulder).
constexpr bool IsGamepadButton(Key key) {
    return key >= Key::GamepadA && key <= Key::GamepadRightShoulder;
}
/// Whether two key names are the same text but for case ("space" and "Space").
bool SameKeyNameAnyCase(std::string_view a, std::string_view b);

}  // namespace engine
