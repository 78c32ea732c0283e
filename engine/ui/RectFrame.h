#pragma once
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

/// Where one widget's rectangle lies on the screen, as the canvas lays it out: the
/// rectangle in the widget's own units (relative to its pivot) and the mapping of those
/// units to screen pixels (the canvas scale times every local scale on the way down).
/// UI rectangles do not rotate; a negative scale mirrors.
struct RectFrame {
    /// The pivot's place in screen pixels.
    Vector2 origin;
    /// Screen pixels per unit along x and y.
    Vector2 scale{1, 1};
    /// The bottom-left corner relative to the pivot, in units.
    Vector2 min;
    /// Width and height in units.
    Vector2 size;

    /// The whole screen as a canvas of `canvasScale` pixels per unit, pivot in the middle.
    static RectFrame Screen(Vector2 screenSize, float canvasScale);
    /// The frame of a child laid out in this one by `rect` (null: stretched over all of it),
    /// with its own local scale.
    RectFrame Child(const RectTransform* rect, Vector2 localScale) const;

    Vector2 ToScreen(Vector2 local) const {
        return {origin.x + scale.x * local.x, origin.y + scale.y * local.y};
    }
    /// The inverse of ToScreen; a zero scale maps everything onto the pivot.
    Vector2 ToLocal(Vector2 screen) const;
    /// The rectangle's corners on the screen, lowest x and y first (mirroring swaps them back).
    Vector2 ScreenMin() const;
    Vector2 ScreenMax() const;
    bool Contains(Vector2 screen) const;
    /// Contains, with the rectangle grown by these many units on its left, right, bottom and
    /// top (as laid out on the screen).
    bool Contains(Vector2 screen, float left, float right, float bottom, float top) const;
};

}  // namespace engine
