#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class PlayerController;

/// What the player sees of the hero's trouble, on the hero beside his PlayerController: when
/// he is knocked back or dies, a flash over the world and a short shake of the picture (the
/// drawing only; the camera stays where it is, and the stored setting "shakeOff" 1 leaves the
/// shake out); while a fairy protects him, he blinks.
class HeroFeedback : public engine::Component {
public:
    /// The flash over the world, its alpha at the start; it fades out over `flashSeconds`.
    engine::Color flashColor{1.0f, 0.25f, 0.2f, 0.45f};
    float flashSeconds = 0.2f;
    /// Screen pixels (at most 2) and seconds (at most 0.2) of the shake.
    float shakePixels = 2;
    float shakeSeconds = 0.2f;
    /// Seconds of game time between two changes of the blink, and his alpha while dimmed.
    float blinkSeconds = 0.1f;
    float blinkAlpha = 0.35f;

    void Start() override;
    void LateUpdate() override;

    static void Register(engine::Registry& registry);

private:
    void Hurt();
    void Blink();

    engine::Ref<PlayerController> hero_;
    engine::Ref<engine::SpriteRenderer> renderer_;
    bool shake_ = true;
    bool wasTackled_ = false;
    bool wasDead_ = false;
    bool blinking_ = false;
    float blinkClock_ = 0;
};

}  // namespace game
