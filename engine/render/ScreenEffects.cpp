/*
 * Keeps countdowns for the shake, flash and fade in, and turns them into edits of the frame's draw
 * list: a shifted view centre, a tinted world quad and a black screen quad. The setters only store
 * values; Apply reads them through the const getters and takes `dt` off last, so a new effect's
 * first frame shows it at full strength. The fade out has no countdown and is worked out from the
 * caller's game time.
 */
#include "engine/render/ScreenEffects.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/render/DrawList.h"

namespace engine {

namespace {

// The shake's path: whole pixels, each frame to another side, never the same twice running,
// so it reads as a jolt and not as the picture sliding.
constexpr Vector2 kShakePath[] = {{1, 0.5f}, {-1, -0.5f}, {0.5f, -1}, {-0.5f, 1}};

}  // namespace

void ScreenEffects::Shake(float pixels, float seconds) {
    shakePixels_ = std::clamp(pixels, 0.0f, kMaxShakePixels);
    shakeLeft_ = std::max(seconds, 0.0f);
}

void ScreenEffects::Flash(Color color, float seconds) {
    flashColor_ = color;
    flashSeconds_ = flashLeft_ = std::max(seconds, 0.0f);
}

void ScreenEffects::FadeIn(float seconds) {
    fadeSeconds_ = fadeLeft_ = std::max(seconds, 0.0f);
}

void ScreenEffects::FadeOutBy(double end, float seconds) {
    fadeOutEnd_ = end;
    // The floor keeps this above zero, which would mean no fade out, and it is also a divisor in
    // fadeAlpha.
    fadeOutSeconds_ = std::max(seconds, 1e-3f);
}

void ScreenEffects::Clear() {
    shakeLeft_ = flashLeft_ = fadeLeft_ = 0;
    fadeOutSeconds_ = 0;
}

Vector2 ScreenEffects::shakeOffset() const {
    if (shakeLeft_ <= 0) return {};
    Vector2 p = kShakePath[step_ % std::size(kShakePath)];
    // Halves round away from zero: at 1 pixel, {1, 0.5} gives (1, 1); at 2 pixels, (2, 1).
    return {std::round(p.x * shakePixels_), std::round(p.y * shakePixels_)};
}

float ScreenEffects::flashAlpha() const {
    return flashLeft_ > 0 && flashSeconds_ > 0 ? flashColor_.a * flashLeft_ / flashSeconds_ : 0;
}

float ScreenEffects::fadeAlpha(double gameTime) const {
    float in = fadeLeft_ > 0 && fadeSeconds_ > 0 ? fadeLeft_ / fadeSeconds_ : 0;
    float out = 0;
    // With an end of 10 and 2 seconds, game time 9.5 gives 1 - 0.5 / 2 = 0.75; past the end the
    // clamp holds it at 1.
    if (fadeOutSeconds_ > 0)
        out = std::clamp(float(1 - (fadeOutEnd_ - gameTime) / double(fadeOutSeconds_)), 0.0f, 1.0f);
    return std::max(in, out);
}

void ScreenEffects::Apply(DrawList& list, float dt, double gameTime) {
    if (fadeOutSeconds_ > 0 && gameTime > fadeOutEnd_ + kHoldSeconds) fadeOutSeconds_ = 0;
    DrawView& view = list.view;
    if (Vector2 offset = shakeOffset(); view.hasCamera && (offset.x != 0 || offset.y != 0)) {
        float worldPerPixel = 2 * view.halfHeight / float(std::max(1, view.viewport.height));
        // The world moves by the offset, so the view moves the other way.
        view.center.x -= offset.x * worldPerPixel;
        view.center.y -= offset.y * worldPerPixel;
    }
    if (float a = flashAlpha(); a > 0) {
        Color c = flashColor_;
        c.a = a;
        if (view.hasCamera) {
            float halfW =
                view.halfHeight * float(view.viewport.width) / float(std::max(1, view.viewport.height));
            DrawQuad q;
            // The centre already includes the shake, so the flash stays over the view as drawn.
            q.position = view.center;
            q.size = {2 * halfW + 1, 2 * view.halfHeight + 1};
            q.color = c;
            q.order = kFlashOrder;
            list.AddWorld(q);
        }
    }
    if (float a = fadeAlpha(gameTime); a > 0)
        list.AddScreen(
            DrawQuad::Solid({0, 0}, {float(list.width), float(list.height)}, {0, 0, 0, a}, kFadeOrder));
    // Not reset by Shake or Clear, so a new shake carries on along the path.
    if (shakeLeft_ > 0) ++step_;
    // What frame times leave over (0.2 s less twelve sixtieths) is no frame's worth.
    constexpr float kRoundOff = 1e-4f;
    for (float* left : {&shakeLeft_, &flashLeft_, &fadeLeft_})
        if ((*left -= dt) < kRoundOff) *left = 0;
}

}  // namespace engine
