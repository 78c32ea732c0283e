/*
 * Translates between keys and their text names through one table indexed by the key's number.
 * KeyName reads an entry directly, while KeyFromName searches with SameKeyNameAnyCase, so "space"
 * finds Key::Space.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

// Entries must stay in the order of the Key enum, since position is the only link between them: a
// swapped pair would misname both keys.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "Space",
    "Return",
    "Escape",
    "Tab",
    "Backspace",
    "Left",
    "Right",
    "Up",
    "Down",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "GamepadA",
    "GamepadB",
    "GamepadX",
    "GamepadY",
    "GamepadStart",
    "GamepadBack",
    "GamepadLeftShoulder",
    "GamepadRightShoulder",
};

}  // namespace

bool SameKeyNameAnyCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Equal lengths keep b[i] in range. The unsigned char cast matters because std::tolower is
    // undefined for negative values other than EOF.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view KeyName(Key key) {
    return size_t(key) < kNames.size() ? kNames[size_t(key)] : "";
}

Key KeyFromName(std::string_view name) {
    if (name.empty()) return Key::None;
    // Index 0 is None's empty name, so the search skips it.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (SameKeyNameAnyCase(kNames[i], name)) return Key(i);
    return Key::None;
}

}  // namespace engine
