#pragma once

namespace engine {
class Engine;
}

namespace game {

/// The hero and his parts: the raycast controller, movement, weapons, camera target.
void RegisterPlayer(engine::Engine& engine);

}  // namespace game
