#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Registers every behaviour class of the game, subsystem by subsystem, with its
/// designer-set fields, and the game's asset kinds.
void RegisterGame(engine::Engine& engine);

}  // namespace game
