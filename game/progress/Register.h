#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Game progress: the save holder, checkpoints and the save file's cache.
void RegisterProgress(engine::Engine& engine);

}  // namespace game
