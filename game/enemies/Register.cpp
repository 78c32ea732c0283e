#include "game/enemies/Register.h"

#include "engine/runtime/Engine.h"
#include "game/enemies/BossHead.h"

namespace game {

void RegisterEnemies(engine::Engine& engine) {
    (void)engine;
}

void ResetEnemiesShared() {
    BossHead::ResetShared();
}

}  // namespace game
