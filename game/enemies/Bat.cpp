/*
 * Moves the bat through three phases: hovering, diving and hopping. Update picks the phase from
 * allowMovement and grounded, and all three share posY and posYOffset as the low and high ends of
 * the up-and-down motion, which the landing sets anew.
 */
#include "game/enemies/Bat.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

void Bat::Start() {
    EnemyController::Start();
    float y = transform().position().y;
    posY = y;
    posYOffset = y + kHover;
    moveUp = true;
    grounded = false;
    checkGround = true;
    groundMask_ = scene().layers().GetMask("Ground");
}

void Bat::Update() {
    CheckPlayer();
    if (!allowMovement) {
        Hover();
        return;
    }
    engine::Vector3 at = transform().position();
    if (checkGround &&
        scene().System<engine::PhysicsWorld>()->Raycast(at.xy(), {0, -1}, kGroundRay, groundMask_)) {
        // Landing at x 5 and y 1 makes the first hop aim at x 4.8 and y 1.1. Since grounded is now
        // true, that hop begins in this same frame.
        if (!grounded) {  // the landing: the hops keep to this height
            moveUp = true;
            posY = at.y;
            posYOffset = at.y + kHop;
            posX = at.x - kHopLength;
            grounded = true;
        }
        checkGround = false;
    }
    if (!grounded) {
        float step = moveSpeed * DeltaTime();
        MoveBy(-step, -kDiveSlope * step);
        return;
    }
    Hop();
}

void Bat::Hover() {
    engine::Vector3 at = transform().position();
    engine::Vector3 target{at.x, moveUp ? posYOffset : posY, 0};
    engine::Vector3 next = engine::math::MoveTowards(at, target, moveSpeed * DeltaTime());
    if (!(next == at)) transform().SetPosition(next);
    // The turn needs exact equality, so it relies on MoveTowards ending on its target and not
    // passing it.
    if (next.y == posYOffset)
        moveUp = false;
    else if (next.y == posY)
        moveUp = true;
}

void Bat::Hop() {
    engine::Vector3 at = transform().position();
    engine::Vector3 target{posX, moveUp ? posYOffset : posY, 0};
    engine::Vector3 next = engine::math::MoveTowards(at, target, moveSpeed * DeltaTime());
    if (!(next == at)) transform().SetPosition(next);
    // From a high point at x 4.8 the next target is x 4.6 at the low height, and from there x 4.4
    // at the high one.
    if (engine::math::SqrDistance(next, {posX, posYOffset, 0}) < kArrived) {
        posX = next.x - kHopLength;
        moveUp = false;
    } else if (engine::math::SqrDistance(next, {posX, posY, 0}) < kArrived) {
        posX = next.x - kHopLength;
        moveUp = true;
    }
}

void Bat::Register(engine::Registry& registry) {
    registry.Register<Bat>("Bat").Inherit<EnemyController>();
}

}  // namespace game
