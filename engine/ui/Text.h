#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class PixelFont;

/// A line or lines ('\n') of text in the game's pixel font, placed in its widget's
/// rectangle as `alignment` says. Text is not wrapped or clipped.
class Text final : public Graphic {
public:
    /// Where the block of lines sits in the rectangle, and how each line lines up.
    enum class Anchor : int32_t {
        UpperLeft = 0,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    std::string text;
    /// Height of one line in canvas units; one font pixel is a tenth of it, so multiples of
    /// 10 draw every font pixel as whole screen pixels on a canvas at scale 1.
    float fontSize = 10;
    Anchor alignment = Anchor::UpperLeft;
    /// Multiplies the distance between lines.
    float lineSpacing = 1;
    /// Null: the engine's pixel font.
    const PixelFont* font = nullptr;
    /// A ring one font pixel wide round every glyph, in this colour, so the text stays
    /// readable on any backdrop; alpha 0 (the default) draws none. The text's tint and
    /// alpha apply to it as to the glyphs.
    Color outlineColor{0, 0, 0, 0};

    /// Width and height the text needs, in canvas units.
    Vector2 PreferredSize() const;

    void Draw(DrawList& list, const RectFrame& frame, int32_t order) const override;

private:
    const PixelFont* Font() const;
};

}  // namespace engine
