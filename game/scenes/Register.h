#pragma once

namespace engine {
class Engine;
}

namespace game {

/// The title menu, intro card, tally, settings screen and outro.
void RegisterScenes(engine::Engine& engine);
/// Puts the process-wide values of this folder's classes back as a new process has them.
void ResetScenesShared();

}  // namespace game
