#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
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

/// A fruit worth 50, 100 or 200 points that refills 1, 2 or 3 units of the vitality meter.
/// An open fruit lies in the level until taken; a hidden one shows up for a while when the
/// hero comes within 1 unit, blinks and is then gone for good. A taken fruit turns into its
/// points label, which rises and goes after half a second.
class Fruits : public engine::Component {
public:
    /// True: always there; false: hidden until the hero comes near.
    bool dontDestroy = true;
    engine::Ref<engine::BoxCollider2D> collider;
    engine::Ref<engine::SpriteRenderer> renderer;
    /// The appearance of a hidden fruit has begun (never reset).
    bool startDuration = false;
    /// The points label; its own name in its sheet is the fruit's value: "50", "100", "200".
    const engine::Sprite* valueText = nullptr;
    /// Labels shown at double points by a 50-, 100- and 200-point fruit.
    const engine::Sprite* valueText100 = nullptr;
    const engine::Sprite* valueText200 = nullptr;
    const engine::Sprite* valueText400 = nullptr;
    /// Taken: the fruit now rises as its label.
    bool moveValue = false;
    /// Released by an egg, not one of the map's fruit: the records do not count it.
    bool fromEgg = false;
    const engine::AudioClip* collectClip = nullptr;
    engine::Ref<engine::AudioSource> source;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Shows a hidden fruit, lets it stand 1.5 s, then blinks it away.
    engine::Routine Duration();
    /// Toggles the picture every `blinkTime` s, taking one frame's time off `duration` per
    /// pass, then hides the fruit for good.
    engine::Routine DoBlinks(float duration, float blinkTime);

    /// How far a hidden fruit sees the hero (world units).
    static constexpr float kShowRadius = 1.0f;
    /// Seconds a taken fruit's label stays before it is destroyed.
    static constexpr float kLabelSeconds = 0.5f;

    static void Register(engine::Registry& registry);

private:
    void Show(bool on);
    uint32_t playerMask_ = 0;
    engine::Vector2 startedAt_;
};

}  // namespace game
