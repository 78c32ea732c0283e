/*
 * Translates between engine keys and SDL's key names. Both lookups by name run through the keys
 * and compare against SdlKeyName, so the two directions cannot disagree on a spelling.
 */
#include "app/KeyNames.h"

namespace app {

namespace {

// The engine names the modifier keys without SDL's space; every other key's engine name
// is already SDL's.
struct Spelling {
    engine::Key key;
    std::string_view sdl;
};
constexpr Spelling kModifiers[] = {
    {engine::Key::LeftShift, "Left Shift"},  {engine::Key::RightShift, "Right Shift"},
    {engine::Key::LeftControl, "Left Ctrl"}, {engine::Key::RightControl, "Right Ctrl"},
    {engine::Key::LeftAlt, "Left Alt"},      {engine::Key::RightAlt, "Right Alt"},
};

}  // namespace

std::string_view SdlKeyName(engine::Key key) {
    for (const Spelling& s : kModifiers)
        if (s.key == key) return s.sdl;
    // Keys without a row in kModifiers end here, so a row is needed only where the two spellings
    // differ.
    return engine::KeyName(key);
}

engine::Key KeyFromSdlName(std::string_view name) {
    for (int i = 1; i < engine::kKeyCount; ++i)
        if (SdlKeyName(engine::Key(i)) == name) return engine::Key(i);
    return engine::Key::None;
}

engine::Key KeyFromNameAnyCase(std::string_view name) {
    // If several keys matched, the lowest numbered would win.
    for (int i = 1; i < engine::kKeyCount; ++i)
        if (engine::SameKeyNameAnyCase(SdlKeyName(engine::Key(i)), name)) return engine::Key(i);
    return engine::Key::None;
}

}  // namespace app
