/*
 * Gives its object a fixed name at start-up, replacing whatever name it was placed with.
 */
#include "game/enemies/FireNameCheck.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"

namespace game {

void FireNameCheck::Start() {
    gameObject().SetName("RedFlame");
}

void FireNameCheck::Register(engine::Registry& registry) {
    registry.Register<FireNameCheck>("FireNameCheck");
}

}  // namespace game
