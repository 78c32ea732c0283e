#pragma once
#include <string_view>

#include "engine/input/Key.h"

namespace app {

/// The key's name as SDL spells it ("Space", "Right", "F", "Left Shift"); "" for None.
/// Input scripts and recordings write keys this way.
std::string_view SdlKeyName(engine::Key key);
/// The key of an SDL key name, spelled exactly (case included), or Key::None.
engine::Key KeyFromSdlName(std::string_view name);
/// The key of a name that differs from SDL's spelling only in case, or Key::None (for a
/// helpful message).
engine::Key KeyFromNameAnyCase(std::string_view name);

}  // namespace app
