/*
 * Holds the swordfish still through its body's constraints until allowMovement is first seen set,
 * then leaves its motion to physics. Touching a collider tagged "Swordfish" adds the leap force.
 * Meanwhile Update keeps the companion at the swordfish's x, before the release as well as after.
 */
#include "game/enemies/Swordfish.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void Swordfish::Start() {
    EnemyController::Start();
    released_ = false;
    if (engine::Rigidbody2D* body = rb.Get()) body->SetConstraints(true, true, true);
}

void Swordfish::Update() {
    CheckPlayer();
    if (allowMovement && !released_) {
        // Free to fall; it never turns.
        if (engine::Rigidbody2D* body = rb.Get()) body->SetConstraints(false, false, true);
        // Latched, so the constraints are lifted once and a later change of allowMovement does not
        // freeze it again.
        released_ = true;
    }
    if (engine::GameObject* companion = collisionObject.Get()) {
        engine::Vector3 at = companion->transform().position();
        float x = transform().position().x;
        // Writes only when x or z is off, which spares the transform needless changes; y is passed
        // back as it was.
        if (at.x != x || at.z != 0) companion->transform().SetPosition({x, at.y, 0});
    }
}

void Swordfish::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.collider || !collision.collider->gameObject().CompareTag("Swordfish")) return;
    if (engine::Rigidbody2D* body = rb.Get()) body->AddForce({kLeapX, kLeapY});
}

void Swordfish::Register(engine::Registry& registry) {
    registry.Register<Swordfish>("Swordfish")
        .Inherit<EnemyController>()
        .Field("collisionObject", &Swordfish::collisionObject,
               "the companion it leaps off, tagged \"Swordfish\"; kept under it at its own height");
}

}  // namespace game
