#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Level mechanics: springboards, moving platforms, spawners, water, bonus stage, music.
void RegisterLevel(engine::Engine& engine);
/// Puts the process-wide values of this folder's classes back as a new process has them.
void ResetLevelShared();

}  // namespace game
