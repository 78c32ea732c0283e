#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
struct Sprite;
class AudioSource;
class BoxCollider2D;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A springboard. The hero's controller marks it (`playerOn`) when he lands on it and the
/// hero throws himself up; the board shows its extended look meanwhile, and its box follows
/// the look it shows.
class Jumper : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> renderer;
    /// The pressed spring: the resting look.
    const engine::Sprite* squeeze = nullptr;
    /// The extended spring, shown for a moment when it throws the hero.
    const engine::Sprite* release = nullptr;
    const engine::AudioClip* clip = nullptr;
    engine::Ref<engine::AudioSource> source;
    /// The hero has landed and is to be thrown.
    bool playerOn = false;
    engine::Ref<engine::BoxCollider2D> collider;

    void Start() override;
    void Update() override;

    /// Collider boxes of the two looks, in world units.
    static constexpr float kWidth = 0.26f;
    static constexpr float kSqueezeHeight = 0.139859f, kSqueezeOffsetY = -0.0400705f;
    static constexpr float kReleaseHeight = 0.2190534f, kReleaseOffsetY = -0.0004732981f;

    static void Register(engine::Registry& registry);
};

}  // namespace game
