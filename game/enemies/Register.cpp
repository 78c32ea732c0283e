#include "game/enemies/Register.h"

#include "engine/core/Engine.h"
#include "game/enemies/BossHead.h"

namespace game {

void RegisterEnemies(engine::Engine& engine) {
    (void)engine;
}

void ResetEnemiesShared() {
    BossHead::ResetShared();
}

}  // namespace game
