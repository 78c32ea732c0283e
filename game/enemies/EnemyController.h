#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
class Animator;
class AudioSource;
class BoxCollider2D;
class Camera;
class Collider2D;
class Registry;
class Rigidbody2D;
}  // namespace engine

namespace game {

/// The common base of the small enemies. It takes the enemy's own parts when it starts,
/// wakes the enemy once the camera's view reaches it from the right (`CheckPlayer`), and
/// reacts to the hero's projectiles (`Death`): the first hit takes a shell off, a hit without
/// one makes the enemy jump away dead, drop through the level and go 3 s later. How an enemy
/// moves is its subclass's business; hurting the hero and scoring are the hero's side.
class EnemyController : public engine::Component {
public:
    /// Its own rigid body; taken at start-up.
    engine::Ref<engine::Rigidbody2D> rb;
    /// Its own box collider; taken at start-up. Its bounds drive the wake-up; off at death.
    engine::Ref<engine::BoxCollider2D> collider;
    /// Woken by the view; never false again once true.
    bool allowMovement = false;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::AudioSource> source;
    /// The death sound.
    const engine::AudioClip* clip = nullptr;
    /// The subclass's speed, units/s (the snail's step length, units); 0 once dead.
    float moveSpeed = 0;
    /// The death jump goes straight up instead of away from the hero.
    bool deathJumpOnlyY = false;
    /// At death the local scale becomes (d, d, 1), d the hero's side (+1 right, -1 left).
    bool reverseLocalScale = false;
    /// The next hit only takes the shell off.
    bool hasShell = false;
    /// Wake when the collider's left edge enters the view (else only when its right edge does).
    bool enterMinBounds = false;

    /// The start-up step every enemy runs as part of its own.
    void Start() override;
    /// The wake-up test: once the view's right edge reaches the enemy, it may move.
    void CheckPlayer();
    /// A hit by the hero's projectile `collision` (not read): the shell goes, or the enemy dies.
    void Death(engine::Collider2D& collision);
    /// The hit rule: a projectile's trigger contact calls Death.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Register(engine::Registry& registry);

    /// The one-step death jump forces (the step turns 150 into 3 units/s on a mass of 1).
    static constexpr float kJumpUpOnly = 150, kJumpAwayX = 70, kJumpAwayY = 100;
    /// Seconds a dead enemy falls before it is removed.
    static constexpr float kRemoveDelay = 3;

protected:
    /// The time of this frame, scaled, seconds.
    float DeltaTime() const;
    /// Moves the enemy through its transform; a zero step leaves the body alone.
    void MoveBy(float dx, float dy);

private:
    engine::Camera* ViewCamera();
    /// The main camera, looked up once and again only when it is gone.
    engine::Ref<engine::Camera> camera_;
    bool dying_ = false;
    /// Where it stood when the level began: the records count each enemy once by it.
    engine::Vector2 startedAt_;
};

}  // namespace game
