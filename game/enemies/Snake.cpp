/*
 * Spits one shot from the snake's own position in the first frame in which it may move,
 * projectileNo is 1 and a template is set.
 */
#include "game/enemies/Snake.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "game/player/PlayerController.h"

namespace game {

void Snake::Start() {
    canShoot = true;
    EnemyController::Start();
}

void Snake::Update() {
    CheckPlayer();
    if (allowMovement && PlayerController::projectileNo == 1 && canShoot && projectile) {
        scene().Instantiate(*projectile, transform().position());
        // Cleared only after a shot, so a missing template does not use it up; Start sets it
        // again.
        canShoot = false;
    }
}

void Snake::Register(engine::Registry& registry) {
    registry.Register<Snake>("Snake").Inherit<EnemyController>().Field(
        "projectile", &Snake::projectile, "template of the shot it spits once (a SnakeProjectile)");
}

}  // namespace game
