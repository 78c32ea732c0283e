/*
 * Turns button presses and releases into shared flags. Jump and Shoot each raise a request once
 * per press, using canJump and canShoot as latches that the matching exit call reopens. Sprinting
 * follows the shoot button and outlasts it by a short routine.
 */
#include "game/controls/Controls.h"

#include "engine/data/Registry.h"

namespace game {

void Controls::Start() {
    dirLeft = dirRight = jump = shoot = sprinting = false;
    canJump = canShoot = true;
}

void Controls::MoveRight() {
    dirLeft = false;
    dirRight = true;
}

void Controls::MoveLeft() {
    dirLeft = true;
    dirRight = false;
}

void Controls::MoveStop() {
    dirLeft = dirRight = false;
}

void Controls::Jump() {
    if (!canJump) return;
    canJump = false;
    jump = true;
}

void Controls::JumpExit() {
    canJump = true;
}

void Controls::Shoot() {
    sprinting = true;
    // Cancels the tail of an earlier release: pressing again after 0.2 s would otherwise lose the
    // sprint 0.1 s later, with the button still held.
    StopRoutine("ExitSprintState");
    if (!canShoot) return;
    canShoot = false;
    shoot = true;
}

void Controls::ShootExit() {
    StartRoutine("ExitSprintState", ExitSprintState());
    canShoot = true;
}

// Requests already raised in jump and shoot are kept, so the hero can still take them.
void Controls::ReleaseHeld() {
    dirLeft = dirRight = sprinting = false;
    canJump = canShoot = true;
}

engine::Routine Controls::ExitSprintState() {
    co_await engine::Wait(kSprintTail);
    sprinting = false;
}

void Controls::Register(engine::Registry& registry) {
    registry.Register<Controls>("Controls")
        .Method("MoveRight", &Controls::MoveRight)
        .Method("MoveLeft", &Controls::MoveLeft)
        .Method("MoveStop", &Controls::MoveStop)
        .Method("Jump", &Controls::Jump)
        .Method("JumpExit", &Controls::JumpExit)
        .Method("Shoot", &Controls::Shoot)
        .Method("ShootExit", &Controls::ShootExit);
}

}  // namespace game
