#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class DrawList;

/// Short effects on the frame's picture only: a shake (the world drawn a few pixels off its
/// place; the camera and everything that reads it stay where they are), a flash of colour
/// over the world and a fade from black over the whole screen. Each runs on frame time, so
/// it lasts as long whatever the game's speed.
class ScreenEffects {
public:
    /// The world drawn up to `pixels` (whole screen pixels, at most kMaxShakePixels) off its
    /// place, back and forth each frame, for `seconds`.
    void Shake(float pixels, float seconds);
    /// `color` over the world, its alpha falling to nothing over `seconds`.
    void Flash(Color color, float seconds);
    /// The whole screen from black to clear over `seconds`.
    void FadeIn(float seconds);
    /// Ends every effect at once.
    void Clear();

    /// Applies this frame's effects to the list, whose view is already set, then lets
    /// `dt` seconds of the effects pass.
    void Apply(DrawList& list, float dt);

    /// The shake's offset for this frame in screen pixels (zero when none runs).
    Vector2 shakeOffset() const;
    float flashAlpha() const;
    float fadeAlpha() const;

    static constexpr float kMaxShakePixels = 2;
    /// Draw orders that lie above everything a scene draws.
    static constexpr int32_t kFlashOrder = 1 << 30;
    static constexpr int32_t kFadeOrder = 1 << 30;

private:
    float shakePixels_ = 0, shakeLeft_ = 0;
    Color flashColor_;
    float flashSeconds_ = 0, flashLeft_ = 0;
    float fadeSeconds_ = 0, fadeLeft_ = 0;
    uint32_t step_ = 0;
};

}  // namespace engine
