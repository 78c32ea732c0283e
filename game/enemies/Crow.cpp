/*
 * Adds a wave flight to the common enemy behaviour: each frame runs the wake-up test first, so the
 * waking frame already flies.
 */
#include "game/enemies/Crow.h"

#include "engine/data/Registry.h"

namespace game {

void Crow::Start() {
    EnemyController::Start();
    // A fresh state makes every start begin the same wave.
    wave_ = WaveFlight{};
    wave_.directionY = 0.1f;
    wave_.increaseSpeed = false;  // the first swing goes down
}

void Crow::Update() {
    CheckPlayer();
    if (allowMovement) wave_.Fly(*this, moveSpeed, kHalfPeriod);
}

void Crow::Register(engine::Registry& registry) {
    registry.Register<Crow>("Crow").Inherit<EnemyController>();
}

}  // namespace game
