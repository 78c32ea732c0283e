#include "game/enemies/Snail.h"

#include "engine/core/Transform.h"
#include "engine/data/Registry.h"

namespace game {

void Snail::Start() {
    EnemyController::Start();
    moved = false;
}

void Snail::Update() {
    CheckPlayer();
    if (allowMovement && !moved) {
        // The routine steps at once, so the first step falls in the frame it wakes.
        StartRoutine("Move", Move());
        moved = true;
    }
}

engine::Routine Snail::Move() {
    MoveBy(-moveSpeed, 0);
    co_await engine::Wait(kRest);
    moved = false;
}

void Snail::Register(engine::Registry& registry) {
    registry.Register<Snail>("Snail").Inherit<EnemyController>();
}

}  // namespace game
