#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

/// The keys the game can ask about. Gamepads feed the same keys (see InputDevice), so code
/// that asks for Space hears the pad's jump button too.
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
    /// The pad's face buttons by themselves (besides the keys they also feed: A is Space,
    /// B is F): menus take B as "back" without hearing F.
    GamepadA,
    GamepadB,
    Count
};

constexpr int kKeyCount = int(Key::Count);

/// The key's name as data and docs write it: "A", "Space", "Left", "F11"; "" for None.
std::string_view KeyName(Key key);
/// The key of a name (case-insensitive), or Key::None.
Key KeyFromName(std::string_view name);

}  // namespace engine
