/*
 * Polls the shared projectileNo on each update and destroys its object once the value is not 0.
 */
#include "game/items/Hammer.h"

#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/player/PlayerController.h"

namespace game {

void Hammer::Update() {
    if (PlayerController::projectileNo != 0) scene().Destroy(gameObject());
}

void Hammer::Register(engine::Registry& registry) {
    registry.Register<Hammer>("Hammer");
}

}  // namespace game
