#pragma once
#include <array>
#include <span>

#include "engine/input/Key.h"

namespace engine {
class Input;
}

namespace game {

/// The keyboard keys of the hero's actions. Each action has several keys, so whichever a
/// player reaches for first works: the jump is Space and also Up, W and Z; the throw and
/// sprint are F and also X and either Shift. Running is the "Horizontal" axis (the arrows
/// and A/D); on the skateboard A and D choose the speed instead, as left and right do. The
/// controls page lists these same keys.
class ActionKeys {
public:
    static constexpr std::array<engine::Key, 4> kJump{engine::Key::Space, engine::Key::Up, engine::Key::W,
                                                      engine::Key::Z};
    static constexpr std::array<engine::Key, 4> kThrow{engine::Key::F, engine::Key::X, engine::Key::LeftShift,
                                                       engine::Key::RightShift};

    /// Whether one of `keys` went down this frame.
    static bool Pressed(const engine::Input& input, std::span<const engine::Key> keys);
    /// Whether one of `keys` is held.
    static bool Held(const engine::Input& input, std::span<const engine::Key> keys);
};

}  // namespace game
