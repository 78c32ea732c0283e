/*
 * Declares the one call that registers the record components.
 */
#pragma once

namespace engine {
class Engine;
}

namespace game {

void RegisterRecords(engine::Engine& engine);

}  // namespace game
