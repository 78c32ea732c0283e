#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct Sprite;
class BoxCollider2D;
class Registry;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The boss's head, the body's first child and the only part of the boss that can be hurt.
/// Each projectile that touches it costs a life and shows the damaged picture for 0.2 s; with
/// no life left it drops off the body, up and to the left, and is gone 3 s later.
class BossHead : public engine::Component {
public:
    /// The boss's head has lost all its life.
    static inline bool isDead = false;
    static void ResetShared() { isDead = false; }

    /// Its own parts, looked up when it starts.
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::BoxCollider2D> collider;
    const engine::Sprite* idle = nullptr;
    const engine::Sprite* damaged = nullptr;
    /// Hits it takes.
    int32_t life = 3;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Register(engine::Registry& registry);

    static constexpr float kDamageTime = 0.2f, kRemoveDelay = 3;
    /// The one-step force it falls off with.
    static constexpr float kFallX = -50, kFallY = 100;

private:
    void Show(const engine::Sprite* sprite);
    engine::Routine Damage();
};

}  // namespace game
