/*
 * Walks the pig left by moveSpeed scaled with frame time, once allowMovement is set; CheckPlayer
 * runs first in each frame. In diagonal mode a ray cast from the position before the move picks a
 * rise or a sink, so the height is corrected frame by frame.
 */
#include "game/enemies/Pig.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

void Pig::Start() {
    EnemyController::Start();
    groundMask_ = scene().layers().GetMask("Ground");
}

void Pig::Update() {
    CheckPlayer();
    if (!allowMovement) return;
    float step = moveSpeed * DeltaTime();
    if (!moveDiagonallyUp) {
        MoveBy(-step, 0);
        return;
    }
    engine::Vector2 at = transform().position().xy();
    grounded = bool(scene().System<engine::PhysicsWorld>()->Raycast(at, {0, -1}, kGroundRay, groundMask_));
    // A step of 0.04 moves it 0.04 left and 0.01 up or down.
    MoveBy(-step, (grounded ? kClimb : -kClimb) * step);
}

void Pig::Register(engine::Registry& registry) {
    registry.Register<Pig>("Pig").Inherit<EnemyController>().Field(
        "moveDiagonallyUp", &Pig::moveDiagonallyUp,
        "climb a slope rising to the left (rises while its 0.13-unit ground ray touches, sinks while not)");
}

}  // namespace game
