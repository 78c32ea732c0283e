#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct Sprite;
class Registry;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Hangs until the hero passes below it, then falls; it shatters on the ground or when the
/// hero's projectile hits it (then also while still hanging) and is gone 0.5 s later. It
/// names its object "Icicle", which freezes the hero who touches it ("blueDeath").
class Icicle : public engine::Component {
public:
    /// Hanging.
    const engine::Sprite* idle = nullptr;
    /// Shattered.
    const engine::Sprite* cracked = nullptr;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Register(engine::Registry& registry);

    /// The sensor ray: from this far left of and above its centre, this long downwards, units.
    static constexpr float kRayLeft = 0.15f, kRayAbove = 0.2f, kRayLength = 5;
    static constexpr float kShatteredLife = 0.5f;

private:
    void Shatter();
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::SpriteRenderer> renderer;
    uint32_t playerMask_ = 0;
};

}  // namespace game
