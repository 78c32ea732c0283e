#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Level mechanics: springboards, moving platforms, spawners, water, bonus stage, music.
void RegisterLevel(engine::Engine& engine);

}  // namespace game
