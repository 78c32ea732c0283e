#include "game/Register.h"

#include "engine/core/Engine.h"

namespace game {

void RegisterGame(engine::Engine& engine) { (void)engine; }

}  // namespace game
