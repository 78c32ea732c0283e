#include "game/player/Register.h"

#include "engine/runtime/Engine.h"
#include "game/player/Controller2D.h"
#include "game/player/PlayerController.h"
#include "game/player/RaycastController.h"

namespace game {

void RegisterPlayer(engine::Engine& engine) {
    RaycastController::Register(engine.registry());
    Controller2D::Register(engine.registry());
}

void ResetPlayerShared() {
    PlayerController::ResetShared();
}

}  // namespace game
