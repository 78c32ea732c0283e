/*
 * Flings a hammer or fireball once, then settles what each contact does to it, to the score and to
 * the thing it met. Start looks up the components and gives the push; from there the physics
 * engine carries the body, while Update removes it once it is out of view. OnTriggerEnter2D sorts
 * contacts by the other object's tag and passes obstacles and enemies to their handlers, where
 * `fireball` decides between burning, bouncing and vanishing. Points go straight to the hero's
 * process-wide score, so scoring needs no live hero object.
 */
#include "game/player/Projectile.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {
constexpr float kGroundDelay = 0.05f;
constexpr float kEffectLife = 0.5f;
constexpr float kColliderLife = 0.2f;
}  // namespace

void Projectile::Start() {
    engine::GameObject& self = gameObject();
    source = self.GetComponent<engine::AudioSource>();
    anim = self.GetComponent<engine::Animator>();
    rb = self.GetComponent<engine::Rigidbody2D>();
    if (engine::GameObject* camera = scene().FindWithTag("MainCamera"))
        mainCamera = camera->GetComponent<engine::Camera>();
    engine::GameObject* hero = scene().FindWithTag("Player");
    player = hero;
    // Stays 1 when no hero is found, so the throw then goes towards positive x.
    float facing = 1;
    if (hero) {
        engine::Vector3 scale = hero->transform().localScale();
        transform().SetLocalScale(scale);  // the sprite faces the way he faces
        facing = scale.x;
    }
    float forceX = fireball ? kFireballForceX : kHammerForceX;
    // A hero whose x scale is -1 throws a hammer with (-120, 15) and a fireball with (-160, 15);
    // the upward part does not depend on the weapon.
    if (rb) rb->AddForce({facing == 1 ? forceX : -forceX, kThrowForceY});
}

void Projectile::Update() {
    engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    // Both edges are worked out anew each frame, so the limits follow the camera.
    float right = camera->ViewportToWorldPoint({1, 1, camera->nearClipPlane}).x;
    float bottom = camera->ScreenToWorldPoint({0, 0, camera->nearClipPlane}).y;
    engine::Vector3 at = transform().position();
    // The top edge is not tested: a throw that rises out of view lives on and can drop back in.
    if (at.x > right || at.x < -right || at.y < bottom) scene().Destroy(gameObject());
}

void Projectile::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    if (object.CompareTag("Ground")) {
        auto* box = dynamic_cast<engine::BoxCollider2D*>(&other);
        // The collider that was touched comes first; the object's own box is the fallback when
        // that one is not a box. Ground with neither does not stop the projectile.
        if (!box) box = object.GetComponent<engine::BoxCollider2D>();
        // With the 0.2 limit, a ledge 0.15 high is flown through, while a block 0.5 high ends the
        // flight 0.05 s after contact.
        if (box && box->bounds().size().y > kThinGround) scene().Destroy(gameObject(), kGroundDelay);
    } else if (object.CompareTag("Obstacle")) {
        HitObstacle(object);
    } else if (object.CompareTag("Enemy")) {
        HitEnemy(object);
    }
}

void Projectile::HitObstacle(engine::GameObject& other) {
    if (!fireball) {
        // The forward speed is cleared before Bounce adds its force; otherwise the throw's own
        // motion would be mixed into the rebound.
        if (rb) rb->SetVelocity({0, 0});
        if (engine::AudioSource* s = source.Get(); s && bounceClip) s->PlayOneShot(bounceClip);
        Bounce(other);
        if (anim) anim->SetTrigger("stop");
        return;
    }
    if (other.name() == "RedFlame") return;  // a fireball passes flames untouched
    PlayerController::AddScore(kObstaclePoints);
    engine::Vector3 at = other.transform().position();
    if (valueText) scene().Instantiate(*valueText, at);
    if (destroyEffect) scene().Destroy(scene().Instantiate(*destroyEffect, at), kEffectLife);
    scene().Destroy(gameObject());
    scene().Destroy(other);
}

void Projectile::HitEnemy(engine::GameObject& other) {
    const std::string& name = other.name();
    if (name == "RedFlame" || name == "SnakeProjectile") return;
    // The boss's body pays no points: a fireball ends on it, a hammer rebounds as from an obstacle
    // but without the sound.
    if (name == "BossBody") {
        if (fireball) {
            scene().Destroy(gameObject());
            return;
        }
        if (rb) rb->SetVelocity({0, 0});
        Bounce(other);
        if (anim) anim->SetTrigger("stop");
        return;
    }
    PlayerController::AddScore(kEnemyPoints);
    scene().Destroy(gameObject());
}

void Projectile::Bounce(engine::GameObject& other) {
    // A hammer at x 2 hitting something at x 3 is pushed left with (-20, 50); equal positions also
    // push left.
    float away = transform().position().x > other.transform().position().x ? kBounceForceX : -kBounceForceX;
    if (rb) rb->AddForce({away, kBounceForceY});
    StartRoutine("DropCollider", DropCollider());
}

// A bounced hammer loses its collider and falls out of play.
engine::Routine Projectile::DropCollider() {
    // Until this wait is over the collider still reports contacts, so a rebounding hammer can hit
    // something else.
    co_await engine::Wait(kColliderLife);
    if (auto* collider = gameObject().GetComponent<engine::Collider2D>()) scene().DestroyComponent(*collider);
}

void Projectile::Register(engine::Registry& registry) {
    registry.Register<Projectile>("Projectile")
        .Field("rb", &Projectile::rb, "its rigid body; taken at start-up")
        .Field("player", &Projectile::player, "the object tagged \"Player\"; found at start-up")
        .Field("anim", &Projectile::anim, "its animation state machine (trigger \"stop\"); taken at start-up")
        .Field("fireball", &Projectile::fireball, "a fireball, burning through obstacles (else a hammer)")
        .Field("destroyEffect", &Projectile::destroyEffect,
               "break-up effect for an obstacle a fireball burns")
        .Field("valueText", &Projectile::valueText, "points label for a burnt obstacle")
        .Field("mainCamera", &Projectile::mainCamera,
               "camera of the object tagged \"MainCamera\"; found at start-up")
        .Field("bounceClip", &Projectile::bounceClip, "sound of a hammer bouncing off an obstacle")
        .Field("source", &Projectile::source, "its audio source; taken at start-up");
}

}  // namespace game
