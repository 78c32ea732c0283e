#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Touch controls, the level HUD and level flow, pause and sound.
void RegisterControls(engine::Engine& engine);
/// Puts the process-wide values of this folder's classes back as a new process has them.
void ResetControlsShared();

}  // namespace game
