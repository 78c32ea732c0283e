#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectFrame.h"

namespace engine {

/// The rectangle of a widget, laid out in its parent's rectangle (the canvas for a top
/// widget), in canvas units:
///
/// - `anchorMin`/`anchorMax` are fractions of the parent's rectangle (0, 0 its bottom-left,
///   1, 1 its top-right). Equal anchors pin the widget to one point of the parent at a fixed
///   size; spread anchors stretch it with the parent.
/// - `pivot` is the point of the widget, as a fraction of its own rectangle, that the
///   layout places (and that scaling mirrors about).
/// - `anchoredPosition` is the pivot's offset from the anchor point (the point between the
///   anchors that the pivot divides), in canvas units.
/// - `sizeDelta` is the size beyond the anchors' span: the size itself for equal anchors.
///
/// The object's Transform gives only its local scale and its place among its siblings
/// (later siblings draw on top); its position is not used on a canvas.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    /// Canvas units.
    Vector2 anchoredPosition;
    /// Canvas units.
    Vector2 sizeDelta{100, 100};

    /// Where the rectangle lies on the screen now; empty when the object is not under an
    /// active canvas.
    std::optional<RectFrame> Frame() const;
    /// Width and height in canvas units (sizeDelta alone when not under a canvas).
    Vector2 Size() const;
    /// The pivot in screen pixels; anchoredPosition itself when not under a canvas.
    Vector2 ScreenPosition() const;
    /// Moves the pivot to a screen point by changing anchoredPosition (a dragged widget
    /// following the finger); nothing when not under a canvas.
    void SetScreenPosition(Vector2 screen);
};

}  // namespace engine
