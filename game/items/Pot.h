#pragma once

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

/// The level's pot, taken once per level: 1,000 points, remembered in the save record, and
/// a higher bonus at the level's end. A pot whose level already gave it removes itself.
class Pot : public engine::Component {
public:
    /// The pot of the current level has been collected.
    static inline bool potCollected = false;
    static void ResetShared() { potCollected = false; }

    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::BoxCollider2D> collider;
    /// Pick-up sound.
    const engine::AudioClip* clip = nullptr;
    /// The points label shown after the pick-up.
    const engine::Sprite* value = nullptr;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static constexpr int32_t kPoints = 1000;
    static constexpr float kRiseSpeed = 1, kLife = 0.5f;

    static void Register(engine::Registry& registry);
};

}  // namespace game
