#pragma once

namespace engine {
class Engine;
}

namespace game {

/// The enemy base, the enemies, hazards, the coyote and the boss.
void RegisterEnemies(engine::Engine& engine);
/// Puts the process-wide values of this folder's classes back as a new process has them.
void ResetEnemiesShared();

}  // namespace game
