#include "game/Register.h"

#include "engine/core/Engine.h"
#include "game/progress/Register.h"

namespace game {

void RegisterGame(engine::Engine& engine) { RegisterProgress(engine); }

}  // namespace game
