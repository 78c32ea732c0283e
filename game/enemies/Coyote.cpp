/*
 * Runs a chaser through three stages: hidden watch, chase and death. While hidden, each frame
 * casts the sensor ray; a hit moves the object to the screen's left edge and sets the flag that
 * lets the same frame show it and start it running. Projectile contacts then decide between a stun
 * and death by whether an earlier hit was recorded. Both work through the shared speed, which the
 * movement step reads every frame, so stopping it needs no other state.
 */
#include "game/enemies/Coyote.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/ViewEdges.h"

namespace game {

void Coyote::Start() {
    enableCol = false;
    engine::GameObject& self = gameObject();
    anim = self.GetComponent<engine::Animator>();
    renderer = self.GetComponent<engine::SpriteRenderer>();
    collider = self.GetComponent<engine::BoxCollider2D>();
    rb = self.GetComponent<engine::Rigidbody2D>();
    speed = kSpeed;
    playerFound = false;
    checkPlayer = true;
    damaged = false;
    isCreated = false;
    // Invisible and intangible until the chase.
    if (engine::SpriteRenderer* r = renderer.Get()) r->SetEnabled(false);
    if (engine::BoxCollider2D* box = collider.Get()) box->SetEnabled(false);
    playerMask_ = scene().layers().GetMask("Player");
}

void Coyote::Update() {
    // The watch comes first, so the frame that finds the hero also reveals the coyote and takes
    // its first step from the new place.
    if (checkPlayer) Watch();
    if (!playerFound) return;
    // The renderer and box are switched on once only. Without this flag the box would be enabled
    // again every frame, even after death has turned it off.
    if (!enableCol) {
        if (engine::SpriteRenderer* r = renderer.Get()) r->SetEnabled(true);
        if (engine::BoxCollider2D* box = collider.Get()) box->SetEnabled(true);
        enableCol = true;
    }
    float dt = scene().time().deltaTime;
    if (speed != 0 && dt != 0) transform().Translate({speed * dt, 0, 0});
}

// Casts the sensor ray and, on a hit, sets up the chase. Missing a camera or a sensor child, it
// changes nothing and runs again next frame.
void Coyote::Watch() {
    engine::Camera* camera = camera_.Get();
    if (!camera) camera_ = camera = engine::Camera::main(scene());
    engine::Transform* sensor = transform().GetChild(0);
    if (!camera || !sensor) return;
    engine::Vector3 at = sensor->position();
    // With the sensor at (10, 2) the ray starts at (10.86, 1.5) and reaches up to y = 3.5.
    engine::Vector2 origin{at.x + kSensorRight, at.y - kSensorBelow};
    if (!scene().System<engine::PhysicsWorld>()->Raycast(origin, {0, 1}, kSensorLength, playerMask_)) return;
    // Detaching has to come before the move below, or the sensor would travel along with its
    // parent.
    sensor->SetParent(nullptr, true);  // the sensor stays where it was placed
    float left = ScreenLeftEdge(*camera);
    // A left screen edge at x = 6 puts it at 5.5, at its old height.
    transform().SetPosition({left - kBehind, transform().position().y, 0});
    playerFound = true;
    checkPlayer = false;
}

void Coyote::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Projectile")) return;
    // The flag stays set after the stun, so the second hit kills however much later it comes.
    if (!damaged) {
        speed = 0;
        if (engine::Animator* a = anim.Get()) {
            a->SetTrigger("damage");
            a->speed = 0;
        }
        StartRoutine("IncreaseSpeed", IncreaseSpeed());
        damaged = true;
        return;
    }
    Die();
}

// Ends the chase: stops it, launches the body, turns off its collision and schedules the removal.
void Coyote::Die() {
    // Left running, the routine would set the speed and the animation going again on a dead
    // coyote.
    StopRoutine("IncreaseSpeed");  // killed while stunned, it never runs again
    if (auto* s = gameObject().GetComponent<engine::AudioSource>(); s && clip) s->PlayOneShot(clip);
    speed = 0;
    if (engine::Animator* a = anim.Get()) a->speed = 0;
    engine::Rigidbody2D* body = rb.Get();
    // Gravity and the jump force act only on a dynamic body.
    if (body) body->SetKinematic(false);
    // Keeps the jump and the drop to one each, even if this method runs again.
    if (!isCreated) {
        if (body) {
            // The old velocity is cleared so that the jump has the same height whatever the body
            // was doing.
            body->SetVelocity({0, 0});
            body->AddForce({0, kDeathJump});
        }
        if (!disableGamepad) StartRoutine("Gamepad", Gamepad());
        isCreated = true;
    }
    // Once the chase has begun the sensor is no longer a child, so this is whichever child
    // followed it, if there is one.
    if (engine::Transform* child = transform().GetChild(0))
        if (auto* box = child->gameObject().GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    if (engine::BoxCollider2D* box = collider.Get()) box->SetEnabled(false);
    transform().SetLocalScale({1, -1, 1});  // upside down
    scene().Destroy(gameObject(), kRemoveDelay);
}

engine::Routine Coyote::IncreaseSpeed() {
    co_await engine::Wait(kStun);
    speed = kSpeed;
    if (engine::Animator* a = anim.Get()) a->speed = 1;
}

engine::Routine Coyote::Gamepad() {
    // The place is stored before the wait, because the body keeps moving meanwhile. A death at (4,
    // 1) drops the object at (6, 1.1). The wait of 0.5 s ends well before the removal at 3 s.
    engine::Vector3 at = transform().position();
    co_await engine::Wait(kDropDelay);
    if (gamepad) scene().Instantiate(*gamepad, {at.x + kDropRight, at.y + kDropAbove, 0});
}

void Coyote::Register(engine::Registry& registry) {
    registry.Register<Coyote>("Coyote")
        .Field("speed", &Coyote::speed, "running speed, units/s (2; 0 while stunned or dead)")
        .Field("gamepad", &Coyote::gamepad, "template of the object dropped 0.5 s after its death")
        .Field("clip", &Coyote::clip, "its death sound")
        .Field("disableGamepad", &Coyote::disableGamepad, "drop nothing after its death");
}

}  // namespace game
