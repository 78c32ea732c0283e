#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
struct Sprite;
class BoxCollider2D;
class Collider2D;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A pick-up worth points, counted for the ring eggs: from the third ring on they give an
/// extra life instead. Taken, it shows its points label and rises for 0.5 s.
class Ring : public engine::Component {
public:
    /// Rings collected since the last extra life; never reset by a scene or a new game.
    static inline int32_t ringCount = 0;
    static void ResetShared() { ringCount = 0; }

    engine::Ref<engine::BoxCollider2D> collider;
    engine::Ref<engine::SpriteRenderer> renderer;
    /// The points label; the number that ends its name is the ring's value ("items/value_400").
    const engine::Sprite* valueText = nullptr;
    /// Taken and rising.
    bool moveValue = false;
    const engine::AudioClip* clip = nullptr;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// The points a label's name gives: the decimal number that ends it, or -1 without one.
    static int32_t PointsOf(const engine::Sprite* label);

    static constexpr float kRiseSpeed = 1, kLife = 0.5f;

    static void Register(engine::Registry& registry);
};

}  // namespace game
