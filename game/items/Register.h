#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Eggs, fruit, power-ups and companions, the hidden pot.
void RegisterItems(engine::Engine& engine);
/// Puts the process-wide values of this folder's classes back as a new process has them.
void ResetItemsShared();

}  // namespace game
