#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Game progress: save holder, checkpoints.
void RegisterProgress(engine::Engine& engine);
/// Puts the process-wide values of this folder's classes back as a new process has them.
void ResetProgressShared();

}  // namespace game
