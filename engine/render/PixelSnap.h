#pragma once
#include <cmath>

namespace engine {

/// Where an upright quad lands in whole pixels of its target, rows counted from the top,
/// `right` and `bottom` one past the last pixel.
///
/// Each edge rounds to the nearest pixel boundary on its own (half way rounding right and
/// up on the screen), rather than the quad's corner rounding and its size being kept: two
/// pictures that meet at an edge (tiles, the copies of a repeating background) then meet at
/// the same pixel at any scale, where a kept fractional size would leave a pixel between
/// them at scales between whole multiples. At whole multiples a sprite's size in pixels is
/// whole already, so it keeps its exact size and shape. Both backends place quads by it.
struct PixelBox {
    int left, top, right, bottom;

    /// The quad spanning x0..x1 across and y0..y1 down (either order).
    static PixelBox Snap(float x0, float x1, float y0, float y1) {
        float l = x0 < x1 ? x0 : x1, r = x0 < x1 ? x1 : x0;
        float t = y0 < y1 ? y0 : y1, b = y0 < y1 ? y1 : y0;
        return {SnapX(l), SnapY(t), SnapX(r), SnapY(b)};
    }
    static int SnapX(float x) { return int(std::floor(x + 0.5f)); }
    static int SnapY(float y) { return int(std::ceil(y - 0.5f)); }
};

}  // namespace engine
