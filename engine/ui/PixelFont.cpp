/*
 * Builds the font's texture and sprites once, in the constructor: the art is indexed by character,
 * each glyph is inked into its cell of a 16-column grid, and a sprite is cut around it. Width then
 * adds up the stored glyph widths.
 */
#include "engine/ui/PixelFont.h"

#include <cstring>
#include <vector>

#include "engine/ui/PixelFontGlyphs.h"

namespace engine {

namespace {
constexpr int kColumns = 16;
constexpr int kCellWidth = 6;   // the widest glyph and a column of space
constexpr int kCellHeight = 9;  // cap height and descender
}  // namespace

PixelFont::PixelFont() {
    // Rounds up so that a partly filled last row still fits: 95 characters give 110 / 16 = 6 rows,
    // a texture of 96 by 54.
    constexpr int rows = (kCount + kColumns - 1) / kColumns;
    const int width = kColumns * kCellWidth, height = rows * kCellHeight;
    std::vector<uint8_t> rgba(size_t(width * height * 4), 0);
    // A character the art lacks draws as '?': fill every slot with it first.
    std::array<const GlyphArt*, kCount> art{};
    for (int i = 0; i < kGlyphArtCount; ++i) {
        int index = int(static_cast<unsigned char>(kGlyphArt[i].character)) - kFirst;
        if (index >= 0 && index < kCount) art[size_t(index)] = &kGlyphArt[i];
    }
    for (int i = 0; i < kCount; ++i) {
        const GlyphArt* glyph = art[size_t(i)] ? art[size_t(i)] : art[size_t('?' - kFirst)];
        int w = glyph ? int(std::strlen(glyph->rows[0])) : 0;
        int x0 = (i % kColumns) * kCellWidth, y0 = (i / kColumns) * kCellHeight;
        for (int row = 0; glyph && row < kCellHeight; ++row)
            for (int col = 0; col < w && glyph->rows[row][col]; ++col)
                if (glyph->rows[row][col] == '#')
                    std::memset(&rgba[size_t(((y0 + row) * width + x0 + col) * 4)], 0xFF, 4);
        widths_[size_t(i)] = uint8_t(w);
        glyphs_[size_t(i)].rect = {x0, y0, w, kCellHeight};
        glyphs_[size_t(i)].pivot = {0, 0};
        glyphs_[size_t(i)].pixelsPerUnit = 1;
        glyphs_[size_t(i)].name = std::string("pixel/") + char(kFirst + i);
    }
    texture_ = std::make_unique<Texture>(width, height, std::move(rgba));
    // The sprites hold plain pointers, so they are linked only once the texture exists, and they
    // last as long as the font owns it.
    for (auto& g : glyphs_) g.texture = texture_.get();
}

int PixelFont::Width(std::string_view line) const {
    int w = 0;
    for (char c : line) w += Advance(c);
    // Takes off the gap after the last character: two glyphs 5 wide give 6 + 6 - 1 = 11.
    return w > 0 ? w - 1 : 0;
}

}  // namespace engine
