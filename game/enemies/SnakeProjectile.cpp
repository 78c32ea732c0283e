/*
 * Flies the shot by handing each frame to a WaveFlight, which Start resets, and books the object's
 * removal at the start.
 */
#include "game/enemies/SnakeProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"

namespace game {

void SnakeProjectile::Start() {
    gameObject().SetName("SnakeProjectile");
    // Also clears speedChanged, so the first Fly starts a turning routine.
    wave_ = WaveFlight{};
    wave_.directionY = 0.1f;
    wave_.increaseSpeed = true;  // the first swing goes up
    scene().Destroy(gameObject(), kLifetime);
}

void SnakeProjectile::Update() {
    wave_.Fly(*this, kSpeed, kHalfPeriod);
}

void SnakeProjectile::Register(engine::Registry& registry) {
    registry.Register<SnakeProjectile>("SnakeProjectile");
}

}  // namespace game
