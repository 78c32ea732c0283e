/*
 * Hangs a body in place by keeping it kinematic, and lets it fall by making it dynamic when a
 * downward ray meets the hero. A ground contact or a projectile then leads to the same shattering
 * step, which fixes the body, swaps the sprite and schedules the removal.
 */
#include "game/enemies/Icicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void Icicle::Start() {
    rb = gameObject().GetComponent<engine::Rigidbody2D>();
    renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* r = renderer.Get()) r->sprite = idle;
    // The kinematic state doubles as the "still hanging" flag that the per-frame step reads.
    if (engine::Rigidbody2D* body = rb.Get()) body->SetKinematic(true);  // it hangs
    gameObject().SetName("Icicle");
    playerMask_ = scene().layers().GetMask("Player");
}

void Icicle::Update() {
    engine::Rigidbody2D* body = rb.Get();
    // Once falling it stays dynamic: the ray has nothing more to decide.
    if (!body || !body->isKinematic()) return;
    engine::Vector3 at = transform().position();
    // From a centre at (2, 6) the ray starts at (1.85, 6.2) and ends at y = 1.2; a hero lower than
    // that does not release it.
    engine::Vector2 origin{at.x - kRayLeft, at.y + kRayAbove};
    if (scene().System<engine::PhysicsWorld>()->Raycast(origin, {0, -1}, kRayLength, playerMask_))
        body->SetKinematic(false);
}

void Icicle::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider && collision.collider->gameObject().CompareTag("Ground")) Shatter();
}

void Icicle::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Projectile")) Shatter();
}

void Icicle::Shatter() {
    // Holds the broken icicle where it was hit. One shattered while hanging can still be made
    // dynamic by the ray, and the constraints then keep it from falling.
    if (engine::Rigidbody2D* body = rb.Get()) body->SetConstraints(true, true, true);
    // With its collider off, the broken icicle touches nothing during its last half second.
    if (auto* own = gameObject().GetComponent<engine::Collider2D>()) own->SetEnabled(false);
    if (engine::SpriteRenderer* r = renderer.Get()) r->sprite = cracked;
    scene().Destroy(gameObject(), kShatteredLife);
}

void Icicle::Register(engine::Registry& registry) {
    registry.Register<Icicle>("Icicle")
        .Field("idle", &Icicle::idle, "sprite of the hanging icicle")
        .Field("cracked", &Icicle::cracked, "sprite of the shattered icicle");
}

}  // namespace game
