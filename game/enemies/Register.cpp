/*
 * Fills the engine's registry with the enemy classes by calling each one's own Register, with the
 * shared base ahead of those that inherit its fields. A separate reset hands on to BossHead for
 * values that outlive single objects.
 */
#include "game/enemies/Register.h"

#include "engine/runtime/Engine.h"
#include "game/enemies/Bat.h"
#include "game/enemies/Boss.h"
#include "game/enemies/BossHead.h"
#include "game/enemies/BossProjectile.h"
#include "game/enemies/Boulder.h"
#include "game/enemies/Coyote.h"
#include "game/enemies/Crow.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/FireNameCheck.h"
#include "game/enemies/Frog.h"
#include "game/enemies/Icicle.h"
#include "game/enemies/Octopus.h"
#include "game/enemies/Pig.h"
#include "game/enemies/Skull.h"
#include "game/enemies/Snail.h"
#include "game/enemies/Snake.h"
#include "game/enemies/SnakeProjectile.h"
#include "game/enemies/Spider.h"
#include "game/enemies/Swordfish.h"

namespace game {

// A new enemy is one class, one line here and one template.
void RegisterEnemies(engine::Engine& engine) {
    engine::Registry& registry = engine.registry();
    EnemyController::Register(registry);  // first: the enemies take over its fields
    Bat::Register(registry);
    Crow::Register(registry);
    Frog::Register(registry);
    Octopus::Register(registry);
    Pig::Register(registry);
    Skull::Register(registry);
    Snail::Register(registry);
    Snake::Register(registry);
    // This class registers without Inherit, so unlike Snake it takes no fields from
    // EnemyController.
    SnakeProjectile::Register(registry);
    Spider::Register(registry);
    Swordfish::Register(registry);
    Boulder::Register(registry);
    Icicle::Register(registry);
    FireNameCheck::Register(registry);
    Coyote::Register(registry);
    Boss::Register(registry);
    BossHead::Register(registry);
    BossProjectile::Register(registry);
}

// The call goes through the class, so no BossHead object has to exist. A class of this folder that
// gains process-wide values needs its own call here, or they carry over.
void ResetEnemiesShared() {
    BossHead::ResetShared();
}

}  // namespace game
