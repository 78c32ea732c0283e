#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DrawList;
struct RectFrame;

/// Something a canvas draws in its widget's rectangle (an image, a text). Switching it off
/// hides it and lets pointers through; `raycastTarget` decides whether a visible one
/// catches pointers for the widgets up its hierarchy.
class Graphic : public Component {
public:
    /// Multiplies the picture; alpha 0 is invisible (but still catches pointers), 1 opaque.
    Color color;
    bool raycastTarget = true;
    /// How far past each side of its rectangle (in the widget's own units) it still catches
    /// pointers, so a thumb landing just beside a small button is not lost.
    struct Padding {
        float left = 0, right = 0, bottom = 0, top = 0;
    };
    Padding raycastPadding;

    /// A colour the widget's button lays over `color` to show its state (normal,
    /// highlighted, pressed...); white leaves it as it is.
    Color tint{1, 1, 1, 1};

    /// Adds this graphic's quads to the frame's screen quads, laid out in `frame`.
    virtual void Draw(DrawList& list, const RectFrame& frame, int32_t order) const = 0;

protected:
    Color DrawColor() const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
};

}  // namespace engine
