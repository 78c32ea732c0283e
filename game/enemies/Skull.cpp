/*
 * Runs the base start and then renames the object; registration adds no fields to the inherited
 * ones.
 */
#include "game/enemies/Skull.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"

namespace game {

void Skull::Start() {
    EnemyController::Start();
    gameObject().SetName("Skull");
}

void Skull::Register(engine::Registry& registry) {
    registry.Register<Skull>("Skull").Inherit<EnemyController>();
}

}  // namespace game
