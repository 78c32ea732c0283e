/*
 * Gathers the item classes' static Register calls in one function and their ResetShared calls in
 * another, so a new item type needs a line in the first and, if it keeps static state, one in the
 * second.
 */
#include "game/items/Register.h"

#include "engine/data/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/items/Egg.h"
#include "game/items/EggSpawn.h"
#include "game/items/Eggplant.h"
#include "game/items/ExtraLife.h"
#include "game/items/Fairy.h"
#include "game/items/Flower.h"
#include "game/items/Fruits.h"
#include "game/items/Hammer.h"
#include "game/items/HiddenPot.h"
#include "game/items/Key.h"
#include "game/items/Milk.h"
#include "game/items/Pot.h"
#include "game/items/Ring.h"
#include "game/items/ValueText.h"

namespace game {

void RegisterItems(engine::Engine& engine) {
    engine::Registry& registry = engine.registry();
    Fruits::Register(registry);
    Milk::Register(registry);
    ValueText::Register(registry);
    HiddenPot::Register(registry);
    Egg::Register(registry);
    EggSpawn::Register(registry);
    Fairy::Register(registry);
    Eggplant::Register(registry);
    Flower::Register(registry);
    ExtraLife::Register(registry);
    Key::Register(registry);
    Ring::Register(registry);
    Pot::Register(registry);
    Hammer::Register(registry);
}

// Static flags outlive a scene. Key::Start, for one, clears its flag only where a key exists; this
// clears it without one.
void ResetItemsShared() {
    Eggplant::ResetShared();
    Fairy::ResetShared();
    Flower::ResetShared();
    Key::ResetShared();
    Pot::ResetShared();
    Ring::ResetShared();
}

}  // namespace game
