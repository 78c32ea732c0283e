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
    /// The whole screen from clear to black over the `seconds` of game time that end at the
    /// game time `end` (a scene change due then: the next scene fades in from black). It stays
    /// black from then on until the scene changes, or for kHoldSeconds at most (a change that
    /// did not happen).
    void FadeOutBy(double end, float seconds);
    /// Ends every effect at once.
    void Clear();

    /// Applies this frame's effects to the list, whose view is already set, at the game time
    /// `gameTime`, then lets `dt` seconds of frame time pass.
    void Apply(DrawList& list, float dt, double gameTime = 0);

    /// The shake's offset for this frame in screen pixels (zero when none runs).
    Vector2 shakeOffset() const;
    float flashAlpha() const;
    /// The black over the whole screen now (fading in or out), at the game time `gameTime`.
    float fadeAlpha(double gameTime = 0) const;

    static constexpr float kMaxShakePixels = 2;
    static constexpr float kHoldSeconds = 0.5f;
    /// Draw orders that lie above everything a scene draws.
    static constexpr int32_t kFlashOrder = 1 << 30;
    static constexpr int32_t kFadeOrder = 1 << 30;

private:
    float shakePixels_ = 0, shakeLeft_ = 0;
    Color flashColor_;
    float flashSeconds_ = 0, flashLeft_ = 0;
    float fadeSeconds_ = 0, fadeLeft_ = 0;
    double fadeOutEnd_ = 0;
    float fadeOutSeconds_ = 0;  // 0: no fade out due
    uint32_t step_ = 0;
};

}  // namespace engine
