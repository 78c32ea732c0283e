#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Sprite;
class RenderSystem;

/// A background picture that scrolls slower than the camera: a sky, far hills, near hills.
/// It stands at its object's position while the main camera is at `origin`; when the camera
/// moves by d, the picture moves by d × (1 − factor), so on screen it slides by only
/// factor × d. A factor of 1 moves like the rest of the world, 0 stays fixed on the screen,
/// 0.25 scrolls at a quarter of the camera's speed (the same meaning as a Tiled layer's
/// parallax factor). With `repeatX` the picture repeats sideways to fill the view. A `drift`
/// moves it by itself besides (fireflies, falling snow, drifting ash): a layer that drifts
/// along an axis repeats along it, so the view never runs out of picture.
class ParallaxLayer : public Component {
public:
    /// The picture; null draws nothing.
    const Sprite* sprite = nullptr;
    /// Multiplies the picture's colours; alpha 0 is invisible.
    Color color;
    /// How much of the camera's movement shows on screen, left-right and up-down.
    float factorX = 0.5f;
    float factorY = 0.5f;
    /// The camera position at which the picture stands at its object's position.
    Vector2 origin{0, 0};
    /// Repeat the picture left and right without a gap, as far as the view reaches.
    bool repeatX = false;
    /// Draw order among all world pictures; backgrounds use low (negative) orders.
    int32_t sortingOrder = -100;
    /// Units a second the picture moves by itself, sideways and up (negative: left, down),
    /// counted in game time from when the layer is switched on.
    Vector2 drift{0, 0};

    /// Where the picture's pivot is drawn for a camera at `camera` (world units), drift included.
    Vector2 DrawnPosition(Vector2 camera) const;
    /// How far the drift has moved the picture now, kept within one picture's width and height
    /// (the copies of a drifting axis cover the rest).
    Vector2 DriftOffset() const;
    /// The picture's size in world units (its sprite's at the object's scale, both positive).
    Vector2 PictureSize() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
    double driftStart_ = 0;  // game time at which the drift began
};

}  // namespace engine
