#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture;

/// A rectangle of whole pixels in a texture: x and y of its top-left pixel counted from the
/// image's top-left corner (as image editors show it), width and height.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

/// A named picture cut from a sprite sheet (a PNG with a small JSON beside it, see
/// SpriteSheet). Scene files and animations name sprites as "sheet/name", e.g. "hero/run0";
/// a sheet's name alone ("heart") is the whole image. Sprites are assets: the AssetStore
/// loads each once and keeps it for the engine's life, so a `const Sprite*` never dangles.
struct Sprite {
    /// "sheet/name", as the asset is named.
    std::string name;
    const Texture* texture = nullptr;
    /// The sprite's pixels in the texture.
    PixelRect rect;
    /// The point the sprite is placed and rotated by, as a fraction of its rectangle:
    /// (0, 0) its bottom-left corner, (0.5, 0.5) its centre, (0.5, 0) the middle of its foot.
    Vector2 pivot{0.5f, 0.5f};
    /// Texture pixels per world unit: a 32-pixel-wide sprite at 100 is 0.32 units wide.
    float pixelsPerUnit = 100;

    /// Size in world units at a scale of 1.
    Vector2 worldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    /// The pivot's offset from the rectangle's bottom-left corner, in world units.
    Vector2 worldPivot() const {
        return {pivot.x * rect.w / pixelsPerUnit, pivot.y * rect.h / pixelsPerUnit};
    }
};

}  // namespace engine
