/*
 * Carries an enemy from sleep through waking to its death fall, leaving the walking or flying to
 * subclasses. Start gathers the object's own components, and the later steps check each one before
 * use, so an enemy lacking a part skips that step. A subclass calls CheckPlayer from its update
 * and moves only once allowMovement is set. Projectile contacts lead to Death, which hands the
 * body over to gravity and schedules the removal.
 */
#include "game/enemies/EnemyController.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "game/enemies/ViewEdges.h"
#include "game/records/RecordBook.h"

namespace game {

// A subclass that overrides this must call it, as Snail does, or the references stay empty and the
// start position is never recorded.
void EnemyController::Start() {
    allowMovement = false;
    dying_ = false;
    startedAt_ = transform().position().xy();
    engine::GameObject& self = gameObject();
    anim = self.GetComponent<engine::Animator>();
    rb = self.GetComponent<engine::Rigidbody2D>();
    collider = self.GetComponent<engine::BoxCollider2D>();
    source = self.GetComponent<engine::AudioSource>();
}

engine::Camera* EnemyController::ViewCamera() {
    engine::Camera* camera = camera_.Get();
    // With no main camera the reference stays empty, so the next call searches again.
    if (!camera) {
        camera = engine::Camera::main(scene());
        camera_ = camera;
    }
    return camera;
}

void EnemyController::CheckPlayer() {
    if (allowMovement) return;
    engine::Camera* camera = ViewCamera();
    engine::BoxCollider2D* box = collider.Get();
    // Without a camera or box the enemy stays asleep, and the next call tries again.
    if (!camera || !box) return;
    engine::Bounds bounds = box->bounds();
    // For a box from x = 10 to x = 11, the view's right edge must reach 10 with enterMinBounds
    // set, 11 otherwise.
    float edge = enterMinBounds ? bounds.min().x : bounds.max().x;
    // Only the right edge counts: an enemy left behind the view is awake too.
    if (ViewRightEdge(*camera) >= edge) allowMovement = true;
}

void EnemyController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Projectile")) Death(other);
}

void EnemyController::Death(engine::Collider2D& collision) {
    (void)collision;
    // One death per enemy: a second contact in the same step (another projectile, or one
    // touching a child collider of its body as well) finds it already falling.
    if (dying_) return;
    // Returning before dying_ is set leaves the enemy alive, so the next projectile contact kills
    // it.
    if (hasShell) {
        hasShell = false;  // it keeps going; only the shell is gone
        return;
    }
    dying_ = true;
    RecordBook::Of(scene()).NoteEnemy(startedAt_);
    // The object lives on for kRemoveDelay; a subclass step scaled by this speed becomes zero,
    // which MoveBy drops, leaving the fall to physics.
    moveSpeed = 0;
    float x = transform().position().x;
    float side = 1;  // the hero straight above or below counts as on the right
    // With no hero in the scene, side stays 1 and the enemy jumps to the left.
    if (engine::GameObject* hero = scene().FindWithTag("Player"))
        if (hero->transform().position().x < x) side = -1;
    if (engine::BoxCollider2D* box = collider.Get()) box->SetEnabled(false);
    engine::Rigidbody2D* body = rb.Get();
    if (body) {
        body->SetKinematic(false);
        body->SetGravityScale(1);
        // Cleared before the force is added, so the jump does not depend on how the enemy was
        // moving.
        body->SetVelocity({0, 0});
    }
    if (engine::AudioSource* s = source.Get(); s && clip) s->PlayOneShot(clip);
    // A hero to the right gives (-70, 100), one to the left (70, 100).
    if (body)
        body->AddForce(deathJumpOnlyY ? engine::Vector2{0, kJumpUpOnly}
                                      : engine::Vector2{-kJumpAwayX * side, kJumpAwayY});
    // Attached parts and sensors go with the enemy's life, not with its fall.
    for (engine::Transform* child : transform().children()) scene().Destroy(child->gameObject());
    // This replaces the old scale, size included; with side at -1 the enemy is mirrored on both
    // axes, which turns it upside down.
    if (reverseLocalScale) transform().SetLocalScale({side, side, 1});
    if (engine::Animator* a = anim.Get()) {
        // A parameter whose name merely contains "death" is enough, but the trigger set is exactly
        // "death"; with parameters and no such name, the animation simply runs on.
        const auto& parameters = a->parameters();
        if (parameters.empty()) a->speed = 0;  // no death look: it freezes in its pose
        for (const auto& p : parameters)
            if (p.name.find("death") != std::string::npos) a->SetTrigger("death");
    }
    scene().Destroy(gameObject(), kRemoveDelay);
}

float EnemyController::DeltaTime() const {
    return scene().time().deltaTime;
}

void EnemyController::MoveBy(float dx, float dy) {
    // A negated zero speed also compares equal to 0 and stops here.
    if (dx == 0 && dy == 0) return;
    transform().Translate({dx, dy, 0});
}

void EnemyController::Register(engine::Registry& registry) {
    using E = EnemyController;
    // Registered as abstract; a concrete enemy takes these fields over through Inherit, as Snail
    // does.
    registry.Abstract<EnemyController>("EnemyController")
        .Field("rb", &E::rb, "its own rigid body; taken at start-up, made dynamic at death")
        .Field("collider", &E::collider,
               "its own box collider; taken at start-up, wakes it by its bounds, off at death")
        .Field("allowMovement", &E::allowMovement, "woken by the view; false at start-up")
        .Field("anim", &E::anim, "its own animation state machine; taken at start-up")
        .Field("source", &E::source, "its own audio source; taken at start-up")
        .Field("clip", &E::clip, "the death sound")
        .Field("moveSpeed", &E::moveSpeed, "its speed, units/s (the snail: one step's length, units)")
        .Field("deathJumpOnlyY", &E::deathJumpOnlyY,
               "the death jump goes straight up, not away from the hero")
        .Field("reverseLocalScale", &E::reverseLocalScale,
               "at death the scale becomes (d, d, 1), d = +1 with the hero to the right, -1 to the left")
        .Field("hasShell", &E::hasShell, "the next hit only takes the shell off")
        .Field("enterMinBounds", &E::enterMinBounds,
               "wake when the left edge enters the view (else only once wholly in view)");
}

}  // namespace game
