/*
 * Keeps an enemy bouncing on the ground, with a sound whose loudness depends on the hero's
 * nearness and on how many enemies crowd around. Each frame picks the look from the shell and the
 * upward speed, then updates the loudness; each ground contact adds the bounce force and plays the
 * clip. It bounces without waiting for the view, while hits and death come from the base.
 */
#include "game/enemies/Octopus.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"

namespace game {

void Octopus::Start() {
    EnemyController::Start();
    volume = 0;
    playerMask_ = scene().layers().GetMask("Player");
    enemyMask_ = scene().layers().GetMask("Enemy");
}

void Octopus::Update() {
    engine::Animator* a = anim.Get();
    if (!hasShell && a) a->SetTrigger("damage");
    engine::BoxCollider2D* box = collider.Get();
    engine::Rigidbody2D* body = rb.Get();
    // The box test leaves out a dead octopus: death turns the box off and then throws the body
    // upwards, which would otherwise bring the idle look back.
    if (a && box && box->enabled() && body && body->velocity().y > 0)
        a->Play(hasShell ? "OctopusIdle0" : "OctopusIdle1");
    auto* world = scene().System<engine::PhysicsWorld>();
    engine::Vector2 at = transform().position().xy();
    bool near = world->OverlapCircle(at, kNear, playerMask_) != nullptr;
    int crowd = world->OverlapCircleCount(at, kCrowd, enemyMask_);
    engine::AudioSource* s = source.Get();
    // A loudness below 0 is silence.
    if (s) s->volume = std::max(volume, 0.0f);
    if (crowd > kMaxCrowd || !near) {
        // The stored value may go on falling below 0. That does no harm, since a near hero without
        // a crowd sets it straight back to 1.
        volume -= kFade * DeltaTime();
    } else {
        volume = 1;
        if (s) s->volume = 1;
    }
}

void Octopus::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.collider || !collision.collider->gameObject().CompareTag("Ground")) return;
    // The force adds to the velocity the body has at the contact; nothing is reset first.
    if (engine::Rigidbody2D* body = rb.Get()) body->AddForce({0, yForce});
    if (engine::AudioSource* s = source.Get(); s && bounceClip) s->PlayOneShot(bounceClip);
}

void Octopus::Register(engine::Registry& registry) {
    registry.Register<Octopus>("Octopus")
        .Inherit<EnemyController>()
        .Field("yForce", &Octopus::yForce, "upward one-step force of each bounce (x 0.02 / mass = units/s)")
        .Field("bounceClip", &Octopus::bounceClip, "sound of each bounce, at its source's loudness");
}

}  // namespace game
