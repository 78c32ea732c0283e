/*
 * Keeps a rock waiting until the main camera's view reaches the left edge of its circle, then
 * rolls it left for good. Each frame does one of two things: test for the wake-up, or move the
 * transform once the flag is set. Ground contacts add an upward hop whether or not it is rolling
 * yet.
 */
#include "game/enemies/Boulder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/enemies/ViewEdges.h"

namespace game {

void Boulder::Start() {
    allowMovement = false;
    rb = gameObject().GetComponent<engine::Rigidbody2D>();
    collider = gameObject().GetComponent<engine::CircleCollider2D>();
    gameObject().SetName("Boulder");
}

void Boulder::Update() {
    if (allowMovement) {
        float dt = scene().time().deltaTime;
        // At a 0.02 s frame the step is 0.015 units; a zero time step leaves the transform
        // untouched.
        if (dt != 0) transform().Translate({-kRollSpeed * dt, 0, 0});
        return;
    }
    engine::Camera* camera = camera_.Get();
    if (!camera) camera_ = camera = engine::Camera::main(scene());
    engine::CircleCollider2D* circle = collider.Get();
    // Without a camera or a circle the rock stays waiting and tries again next frame.
    if (!camera || !circle) return;
    // The enemies' wake-up test with the circle's left edge: its set radius, not the scaled one.
    if (ViewRightEdge(*camera) >= transform().position().x - circle->radius()) allowMovement = true;
}

void Boulder::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.collider || !collision.collider->gameObject().CompareTag("Ground")) return;
    if (engine::Rigidbody2D* body = rb.Get()) body->AddForce({0, kHopForce});
}

void Boulder::Register(engine::Registry& registry) {
    registry.Register<Boulder>("Boulder");
}

}  // namespace game
