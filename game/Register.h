#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Registers every behaviour class of the game, subsystem by subsystem, with its designer-set fields.
void RegisterGame(engine::Registry& registry);

}  // namespace game
