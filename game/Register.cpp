#include "game/Register.h"

#include "engine/core/Engine.h"
#include "game/level/Register.h"
#include "game/player/Register.h"
#include "game/progress/Register.h"

namespace game {

void RegisterGame(engine::Engine& engine) {
    RegisterProgress(engine);
    RegisterPlayer(engine);
    RegisterLevel(engine);
}

}  // namespace game
