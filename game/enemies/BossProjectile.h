#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Registry;
class Rigidbody2D;
}  // namespace engine

namespace game {

/// A flame thrown by the boss (its object is named "RedFlame" by the boss). It hangs where it
/// was made for 0.3 s, then grows ("big") and leaps up and to the left, bouncing on to the left
/// at each touch of the ground. It is gone 5 s after it was made, or at once when the boss's
/// head is beaten.
class BossProjectile : public engine::Component {
public:
    /// Its own parts, looked up when it starts.
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Animator> anim;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    static void Register(engine::Registry& registry);

    static constexpr float kHangTime = 0.3f, kLifetime = 5;
    /// One-step forces of the leap and of each bounce on the ground.
    static constexpr float kLeapX = -120, kLeapY = 120, kBounceX = -120, kBounceY = 150;

private:
    engine::Routine StartForce();
};

}  // namespace game
