#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class CircleCollider2D;
class Registry;
class Rigidbody2D;
}  // namespace engine

namespace game {

/// A rock that starts rolling left, 0.75 units/s on top of whatever the physics does to it,
/// as soon as its left side enters the view, and hops a little at every ground contact. It
/// names its object "Boulder", which the hero's side tells apart from other obstacles.
class Boulder : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    static void Register(engine::Registry& registry);

    static constexpr float kRollSpeed = 0.75f;
    /// The one-step hop force at a ground contact (on a mass of 1: 0.4 units/s up).
    static constexpr float kHopForce = 20;

    /// Rolling has started.
    bool rolling() const { return allowMovement; }

private:
    engine::Ref<engine::Rigidbody2D> rb;
    /// Rolling has started.
    bool allowMovement = false;
    engine::Ref<engine::CircleCollider2D> collider;
    engine::Ref<engine::Camera> camera_;
};

}  // namespace game
