/*
 * Drives one flame of the boss: it hangs still for a moment, leaps, and is pushed again each time
 * it hits the ground. It ends with its lifetime or with the boss's head, whichever comes first.
 */
#include "game/enemies/BossProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "game/enemies/BossHead.h"

namespace game {

void BossProjectile::Start() {
    engine::GameObject& self = gameObject();
    anim = self.GetComponent<engine::Animator>();
    rb = self.GetComponent<engine::Rigidbody2D>();
    if (engine::Rigidbody2D* body = rb.Get()) body->SetKinematic(true);  // it hangs where it was made
    StartRoutine("StartForce", StartForce());
    // The lifetime counts from here, so the hanging time is part of it.
    scene().Destroy(self, kLifetime);
}

void BossProjectile::Update() {
    // Flames still in the air vanish once the head is beaten, so they cannot outlast the fight.
    if (BossHead::isDead) scene().Destroy(gameObject());
}

void BossProjectile::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject().CompareTag("Ground")) return;
    if (engine::Rigidbody2D* body = rb.Get()) body->AddForce({kBounceX, kBounceY});
}

engine::Routine BossProjectile::StartForce() {
    co_await engine::Wait(kHangTime);
    // Made dynamic before the push below, since a kinematic body would ignore the force.
    if (engine::Rigidbody2D* body = rb.Get()) body->SetKinematic(false);
    if (engine::Animator* a = anim.Get()) a->SetTrigger("big");
    if (engine::Rigidbody2D* body = rb.Get()) body->AddForce({kLeapX, kLeapY});
}

void BossProjectile::Register(engine::Registry& registry) {
    registry.Register<BossProjectile>("BossProjectile");
}

}  // namespace game
