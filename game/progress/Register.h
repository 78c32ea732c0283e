#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Game progress: the save holder and checkpoints.
void RegisterProgress(engine::Engine& engine);

}  // namespace game
