/*
 * Answers whether any key of a given list went down this frame or is held; an empty list gives
 * false for both.
 */
#include "game/controls/ActionKeys.h"

#include "engine/input/Input.h"

namespace game {

bool ActionKeys::Pressed(const engine::Input& input, std::span<const engine::Key> keys) {
    for (engine::Key key : keys)
        if (input.GetKeyDown(key)) return true;
    return false;
}

bool ActionKeys::Held(const engine::Input& input, std::span<const engine::Key> keys) {
    for (engine::Key key : keys)
        if (input.GetKey(key)) return true;
    return false;
}

}  // namespace game
