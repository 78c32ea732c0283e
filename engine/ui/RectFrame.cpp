/*
 * Works out where UI rectangles land on the screen and tests points against them. A root frame
 * comes from the screen size and canvas scale, and each child's frame derives from its parent's,
 * so frames are built from the root down.
 */
#include "engine/ui/RectFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

RectFrame RectFrame::Screen(Vector2 screenSize, float canvasScale) {
    RectFrame f;
    f.origin = screenSize * 0.5f;
    f.scale = {canvasScale, canvasScale};
    // A 480 by 270 screen at scale 2 is 240 by 135 units; a scale of zero or less gives an empty
    // size instead of a division by zero.
    f.size = canvasScale > 0 ? screenSize / canvasScale : Vector2{};
    f.min = f.size * -0.5f;
    return f;
}

RectFrame RectFrame::Child(const RectTransform* rect, Vector2 localScale) const {
    Vector2 pivotAt;  // the child's pivot in this frame's units
    RectFrame c;
    if (rect) {
        Vector2 lo{min.x + size.x * rect->anchorMin.x, min.y + size.y * rect->anchorMin.y};
        Vector2 hi{min.x + size.x * rect->anchorMax.x, min.y + size.y * rect->anchorMax.y};
        Vector2 span = hi - lo;
        // In a parent 200 wide, anchors 0 and 1 with a sizeDelta of -20 give a span of 200 and a
        // size of 180.
        c.size = span + rect->sizeDelta;
        pivotAt =
            Vector2{lo.x + span.x * rect->pivot.x, lo.y + span.y * rect->pivot.y} + rect->anchoredPosition;
        c.min = {-c.size.x * rect->pivot.x, -c.size.y * rect->pivot.y};
    } else {
        c.size = size;
        pivotAt = min + size * 0.5f;
        c.min = size * -0.5f;
    }
    c.origin = ToScreen(pivotAt);
    // Local scale changes the pixels per unit, not the size in units, so a scaled widget grows
    // about its pivot together with its children.
    c.scale = {scale.x * localScale.x, scale.y * localScale.y};
    return c;
}

Vector2 RectFrame::ToLocal(Vector2 screen) const {
    return {scale.x != 0 ? (screen.x - origin.x) / scale.x : 0,
            scale.y != 0 ? (screen.y - origin.y) / scale.y : 0};
}

Vector2 RectFrame::ScreenMin() const {
    Vector2 a = ToScreen(min), b = ToScreen(min + size);
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector2 RectFrame::ScreenMax() const {
    Vector2 a = ToScreen(min), b = ToScreen(min + size);
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool RectFrame::Contains(Vector2 screen) const {
    return Contains(screen, 0, 0, 0, 0);
}

bool RectFrame::Contains(Vector2 screen, float left, float right, float bottom, float top) const {
    Vector2 lo = ScreenMin(), hi = ScreenMax();
    // The corners are already sorted, so the sign of the scale is dropped: a positive margin grows
    // outwards on a mirrored widget too.
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    lo.x -= left * sx;
    hi.x += right * sx;
    lo.y -= bottom * sy;
    hi.y += top * sy;
    return screen.x >= lo.x && screen.x <= hi.x && screen.y >= lo.y && screen.y <= hi.y;
}

}  // namespace engine
