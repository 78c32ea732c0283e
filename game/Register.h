#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Registers every behaviour class of the game, subsystem by subsystem, with its
/// designer-set fields, and the game's asset kinds.
void RegisterGame(engine::Engine& engine);

/// Puts every process-wide game value back to its value at process start (all false, zero
/// or empty). The game never calls this: a process starts once. Tests do, between cases.
void ResetSharedState();

}  // namespace game
