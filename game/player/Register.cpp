/*
 * Enters the component classes of the hero, his projectiles and his helpers in the engine's
 * registry, and resets the state that outlives a scene.
 */
#include "game/player/Register.h"

#include "engine/runtime/Engine.h"
#include "game/player/CameraTarget.h"
#include "game/player/Controller2D.h"
#include "game/player/HeroFeedback.h"
#include "game/player/IceSpray.h"
#include "game/player/PlayerController.h"
#include "game/player/Projectile.h"
#include "game/player/RaycastController.h"

namespace game {

void RegisterPlayer(engine::Engine& engine) {
    RaycastController::Register(engine.registry());
    Controller2D::Register(engine.registry());
    PlayerController::Register(engine.registry());
    Projectile::Register(engine.registry());
    CameraTarget::Register(engine.registry());
    HeroFeedback::Register(engine.registry());
    IceSpray::Register(engine.registry());
}

void ResetPlayerShared() {
    // Resets static values only; the fields of a hero already in a scene stay as they are.
    PlayerController::ResetShared();
}

}  // namespace game
