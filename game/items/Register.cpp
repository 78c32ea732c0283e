#include "game/items/Register.h"

#include "engine/runtime/Engine.h"
#include "game/items/Eggplant.h"
#include "game/items/Fairy.h"
#include "game/items/Flower.h"
#include "game/items/Key.h"
#include "game/items/Pot.h"
#include "game/items/Ring.h"

namespace game {

void RegisterItems(engine::Engine& engine) {
    (void)engine;
}

void ResetItemsShared() {
    Eggplant::ResetShared();
    Fairy::ResetShared();
    Flower::ResetShared();
    Key::ResetShared();
    Pot::ResetShared();
    Ring::ResetShared();
}

}  // namespace game
