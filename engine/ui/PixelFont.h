#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

/// The game's own bitmap font: the printable ASCII characters drawn by hand on a grid of
/// font pixels (capitals 7 high, descenders 2 below the baseline, a line 10 high), each a
/// sprite cut from one small white texture that the text tints. Characters outside it
/// draw as '?'. An asset: the UI module adds it to the AssetStore as "pixel".
class PixelFont {
public:
    static constexpr int kCapHeight = 7;
    static constexpr int kDescent = 2;
    /// Font pixels from one baseline to the next.
    static constexpr int kLineHeight = 10;

    PixelFont();

    /// The sprite of a character (its rectangle is the glyph's width × 9 font pixels,
    /// descender rows at the bottom).
    const Sprite& Glyph(char c) const { return glyphs_[Index(c)]; }
    /// Font pixels from this character's left edge to the next one's.
    int Advance(char c) const { return widths_[Index(c)] + 1; }
    /// Font pixels a line of text spans, without the gap after its last character.
    int Width(std::string_view line) const;
    const Texture& texture() const { return *texture_; }

private:
    static constexpr int kFirst = ' ';
    static constexpr int kCount = '~' - ' ' + 1;
    static int Index(char c) {
        int i = int(static_cast<unsigned char>(c)) - kFirst;
        if (c == '\t') i = 0;
        return i >= 0 && i < kCount ? i : '?' - kFirst;
    }
    std::unique_ptr<Texture> texture_;
    std::array<Sprite, kCount> glyphs_{};
    std::array<uint8_t, kCount> widths_{};
};

}  // namespace engine
