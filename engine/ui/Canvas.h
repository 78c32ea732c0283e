#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// The root of a user interface: its object's children are the widgets, drawn over the
/// world in the order of the hierarchy. The canvas covers the whole screen; its size in
/// canvas units follows from the scaling rule, so a layout made at the reference resolution
/// keeps its proportions on phones and windows of other sizes.
class Canvas final : public Component {
public:
    /// How canvas units turn into screen pixels.
    enum class ScaleMode : int32_t {
        /// `scaleFactor` pixels per unit whatever the screen.
        ConstantPixelSize = 0,
        /// Scaled by how the screen compares with `referenceResolution`: by its width, its
        /// height or a blend of the two, as `matchWidthOrHeight` says.
        ScaleWithScreenSize = 1,
        /// The reference rectangle fits the screen whole, as large as it can: a screen of
        /// another shape adds canvas units along one axis only (a wide phone more width, a
        /// 4:3 window more height), so a layout anchored to the corners never overlaps.
        FitReference = 2,
    };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    /// The screen the layout was made for, in pixels.
    Vector2 referenceResolution{480, 270};
    /// 0 follows the width, 1 the height; between, a geometric blend of both.
    float matchWidthOrHeight = 0;
    /// Pixels per unit with ConstantPixelSize.
    float scaleFactor = 1;
    /// Canvases with a higher order draw on top (and are hit first).
    int32_t sortingOrder = 0;
    /// The keyboard and the pad work this canvas's widgets: arrows move a visible focus,
    /// Return, Space or the pad's A press, Escape or the pad's B tell `onCancel`.
    bool navigation = false;
    /// Escape or the pad's B, while this is the topmost canvas with `navigation` ("back").
    UiEvent<> onCancel;

    /// Screen pixels per canvas unit on a screen of `screen` pixels.
    float ScaleFor(Vector2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
