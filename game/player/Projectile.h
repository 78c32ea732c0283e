#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
struct Template;
class Animator;
class AudioSource;
class Camera;
class Collider2D;
class GameObject;
class Registry;
class Rigidbody2D;
}  // namespace engine

namespace game {

/// A thrown hammer or fireball. It is flung once the way the hero faces, flies under the
/// physics engine and goes when it leaves the view, lands on thick ground or hits an enemy.
/// A hammer bounces off obstacles; a fireball burns through them.
class Projectile : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    /// The object tagged "Player", found at start-up.
    engine::ObjectRef player;
    engine::Ref<engine::Animator> anim;
    /// A fireball (else a hammer).
    bool fireball = false;
    /// Break-up effect for an obstacle a fireball burns.
    const engine::Template* destroyEffect = nullptr;
    /// Points label shown for a burnt obstacle.
    const engine::Template* valueText = nullptr;
    /// The camera of the object tagged "MainCamera", found at start-up.
    engine::Ref<engine::Camera> mainCamera;
    /// Played when a hammer bounces off an obstacle.
    const engine::AudioClip* bounceClip = nullptr;
    engine::Ref<engine::AudioSource> source;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Register(engine::Registry& registry);

    /// The one-step force of the throw, mass units × units/s².
    static constexpr float kHammerForceX = 120, kFireballForceX = 160, kThrowForceY = 15;
    static constexpr float kBounceForceX = 20, kBounceForceY = 50;
    /// Ground thinner than this (units) is flown through.
    static constexpr float kThinGround = 0.2f;
    static constexpr int32_t kObstaclePoints = 100, kEnemyPoints = 50;

private:
    void HitObstacle(engine::GameObject& other);
    void HitEnemy(engine::GameObject& other);
    void Bounce(engine::GameObject& other);
    engine::Routine DropCollider();
};

}  // namespace game
