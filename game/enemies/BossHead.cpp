/*
 * Counts the hits on the boss's head and drops it off the body when its life runs out. The trigger
 * only lowers life and starts the damaged picture; Update notices the end and sets the static
 * isDead, which the body and its flames poll.
 */
#include "game/enemies/BossHead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void BossHead::Start() {
    // The flag is static and would otherwise still be true from an earlier boss, whose defeat
    // would then count for this one.
    isDead = false;
    engine::GameObject& self = gameObject();
    collider = self.GetComponent<engine::BoxCollider2D>();
    rb = self.GetComponent<engine::Rigidbody2D>();
    renderer = self.GetComponent<engine::SpriteRenderer>();
    Show(idle);
}

void BossHead::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Projectile")) return;
    life -= 1;
    StartRoutine("Damage", Damage());
}

// With no life left, the picture and the collider are set in every frame, but the fall below
// happens once, guarded by isDead.
void BossHead::Update() {
    if (life > 0) return;
    StopRoutine("Damage");
    Show(idle);
    if (engine::BoxCollider2D* box = collider.Get()) box->SetEnabled(false);
    if (isDead) return;
    scene().Destroy(gameObject(), kRemoveDelay);
    transform().SetParent(nullptr, true);  // it no longer moves with the body
    if (engine::Rigidbody2D* body = rb.Get()) {
        // A kinematic body does not react to forces, so it must become dynamic before the push.
        body->SetKinematic(false);
        body->AddForce({kFallX, kFallY});
    }
    isDead = true;
}

void BossHead::Show(const engine::Sprite* sprite) {
    if (engine::SpriteRenderer* r = renderer.Get()) r->sprite = sprite;
}

engine::Routine BossHead::Damage() {
    Show(damaged);
    co_await engine::Wait(kDamageTime);
    Show(idle);
}

void BossHead::Register(engine::Registry& registry) {
    registry.Register<BossHead>("BossHead")
        .Field("idle", &BossHead::idle, "its picture")
        .Field("damaged", &BossHead::damaged, "its picture for 0.2 s after each hit")
        .Field("life", &BossHead::life, "hits it takes; it falls off the body at the last");
}

}  // namespace game
