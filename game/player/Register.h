#pragma once

namespace engine {
class Engine;
}

namespace game {

/// The hero and his parts: the raycast controller, movement, weapons, camera target.
void RegisterPlayer(engine::Engine& engine);
/// Puts the process-wide values of this folder's classes back as a new process has them.
void ResetPlayerShared();

}  // namespace game
