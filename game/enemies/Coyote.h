#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
struct Template;
class Animator;
class BoxCollider2D;
class Camera;
class Registry;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A chaser from behind. It waits invisible and intangible until the hero crosses the line
/// of its sensor (its first child), then shows up half a unit beyond the screen's left edge
/// and runs right at 2 units/s. The first projectile stuns it for half a second; the next
/// kills it with a jump and an upside-down fall, and half a second later it drops an object
/// made from `gamepad`, unless `disableGamepad`.
class Coyote : public engine::Component {
public:
    /// Running speed, units/s: 2, and 0 while stunned or dead.
    float speed = kSpeed;
    /// The object dropped after its death.
    const engine::Template* gamepad = nullptr;
    /// Its death sound.
    const engine::AudioClip* clip = nullptr;
    /// Drop nothing after its death.
    bool disableGamepad = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Register(engine::Registry& registry);

    static constexpr float kSpeed = 2, kStun = 0.5f, kDropDelay = 0.5f, kRemoveDelay = 3;
    /// The sensor ray starts this far right of and below the sensor and reaches this far up.
    static constexpr float kSensorRight = 0.86f, kSensorBelow = 0.5f, kSensorLength = 2;
    /// It shows up this far left of the screen's left edge.
    static constexpr float kBehind = 0.5f;
    /// The one-step death jump force (3 units/s up on a mass of 1).
    static constexpr float kDeathJump = 150;
    /// Where the drop appears, from where it died.
    static constexpr float kDropRight = 2, kDropAbove = 0.1f;

    /// The chase has begun.
    bool chasing() const { return playerFound; }

private:
    void Watch();
    void Die();
    engine::Routine IncreaseSpeed();
    engine::Routine Gamepad();

    bool playerFound = false;
    /// The sensor is still watched.
    bool checkPlayer = true;
    /// The first hit has happened.
    bool damaged = false;
    /// The death jump and the drop have been started.
    bool isCreated = false;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::BoxCollider2D> collider;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Animator> anim;
    /// It has been made visible and solid.
    bool enableCol = false;
    engine::Ref<engine::Camera> camera_;
    uint32_t playerMask_ = 0;
};

}  // namespace game
