/*
 * Moves the spider between two scene objects, reading their positions each frame, so end points
 * that move are followed. While moveByTrigger is set, Update only casts the sensor ray; a hit
 * clears the flag and the shuttle begins in the next frame. If either end point is missing, it
 * does nothing.
 */
#include "game/enemies/Spider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

void Spider::Start() {
    EnemyController::Start();
    moveUp = true;
    playerMask_ = scene().layers().GetMask("Player");
}

void Spider::Update() {
    engine::GameObject* up = upPos.Get();
    engine::GameObject* down = downPos.Get();
    if (!up || !down) return;
    engine::Vector3 at = transform().position();
    if (moveByTrigger) {
        // With the spider at x 5 and upPos at y 3, the ray runs down x 4.7 from y 3 to y 1.
        engine::Vector2 origin{at.x - kSensorLeft, up->transform().position().y};
        if (scene().System<engine::PhysicsWorld>()->Raycast(origin, {0, -1}, kSensorLength, playerMask_))
            moveByTrigger = false;
        return;
    }
    engine::Vector3 target = (moveUp ? up : down)->transform().position();
    // MoveTowards does not overshoot, so the last step lands on the end point and the tiny
    // kArrived (0.00001 units before squaring) is enough to notice it.
    engine::Vector3 next = engine::math::MoveTowards(at, target, moveSpeed * DeltaTime());
    if (!(next == at)) transform().SetPosition(next);
    // The upper point is tested first: with both points in one place the spider stays there.
    if (engine::math::SqrDistance(next, up->transform().position()) < kArrived)
        moveUp = false;
    else if (engine::math::SqrDistance(next, down->transform().position()) < kArrived)
        moveUp = true;
}

void Spider::Register(engine::Registry& registry) {
    registry.Register<Spider>("Spider")
        .Inherit<EnemyController>()
        .Field("upPos", &Spider::upPos, "the upper end point (an object of the scene)")
        .Field("downPos", &Spider::downPos, "the lower end point (an object of the scene)")
        .Field("moveByTrigger", &Spider::moveByTrigger,
               "hang still until the hero crosses the 2-unit line 0.3 units to its left, down from upPos");
}

}  // namespace game
