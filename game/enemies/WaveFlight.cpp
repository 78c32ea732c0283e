/*
 * Moves an owner left and, by directionY, up or down, then shifts directionY for the next frame. A
 * routine run on the owner flips the direction of that shift, and speedChanged keeps a second one
 * from starting meanwhile.
 */
#include "game/enemies/WaveFlight.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace game {

void WaveFlight::Fly(engine::Component& owner, float speed, float halfPeriod) {
    float dt = owner.scene().time().deltaTime;
    if (speed != 0 && dt != 0)
        owner.transform().Translate(engine::Vector3{-speed, directionY * speed, 0} * dt);
    if (!speedChanged) {
        owner.StartRoutine("ChangeSpeed", ChangeSpeed(halfPeriod));
        speedChanged = true;
    }
    // It stops changing once past the bound, by at most one frame's change.
    if (increaseSpeed && directionY <= 1)
        directionY += kTurnRate * dt;
    else if (!increaseSpeed && directionY >= -1)
        directionY -= kTurnRate * dt;
}

// It flips halfway through, so with a half-period of 0.3 s the flips come at about 0.3, 0.9 and
// 1.5 s.
engine::Routine WaveFlight::ChangeSpeed(float halfPeriod) {
    co_await engine::Wait(halfPeriod);
    increaseSpeed = !increaseSpeed;
    co_await engine::Wait(halfPeriod);
    speedChanged = false;
}

}  // namespace game
