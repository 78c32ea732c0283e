/*
 * Measures and draws multi-line text as one sprite quad per visible glyph. Both paths split the
 * text with the same line walker and turn font pixels into canvas units through the font size, so
 * the measured block matches the drawn one. Drawing places the block in canvas units, then steps
 * from glyph to glyph in screen pixels. An outline repeats the whole glyph pass before the real
 * one.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/ui/PixelFont.h"
#include "engine/ui/RectFrame.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// A line's box runs from the bottom of the descenders to one font pixel above the capitals.
constexpr float kBoxAboveBaseline = PixelFont::kCapHeight + 1;
constexpr float kBoxHeight = kBoxAboveBaseline + PixelFont::kDescent;

// Calls `each` with a line's index, from 0, and a view into `text`, so nothing is copied. Empty
// lines count: "a\n" gives "a" and then "", and an empty text gives one empty line.
template <class Each>
void ForEachLine(std::string_view text, Each each) {
    int index = 0;
    for (size_t start = 0;;) {
        size_t end = text.find('\n', start);
        each(index++,
             text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

}  // namespace

// The text's own font wins over the UI system's. The result is null when there is neither, so
// callers must check it.
const PixelFont* Text::Font() const {
    if (font) return font;
    const UiSystem* ui = scene().System<UiSystem>();
    return ui ? ui->font() : nullptr;
}

Vector2 Text::PreferredSize() const {
    const PixelFont* f = Font();
    if (!f || text.empty()) return {};
    float px = fontSize / PixelFont::kLineHeight;
    int widest = 0, lines = 0;
    ForEachLine(text, [&](int, std::string_view line) {
        widest = std::max(widest, f->Width(line));
        ++lines;
    });
    // Spacing applies only between lines, so a single line is one box high whatever lineSpacing
    // is.
    return {widest * px, ((lines - 1) * PixelFont::kLineHeight * lineSpacing + kBoxHeight) * px};
}

void Text::Draw(DrawList& list, const RectFrame& frame, int32_t order) const {
    const PixelFont* f = Font();
    if (!f || text.empty() || fontSize <= 0) return;
    const float px = fontSize / PixelFont::kLineHeight;  // canvas units per font pixel
    const float lineStep = PixelFont::kLineHeight * lineSpacing * px;
    int lines = 0;
    ForEachLine(text, [&](int, std::string_view) { ++lines; });
    const float blockHeight = (lines - 1) * lineStep + kBoxHeight * px;

    const int a = int(alignment);
    // MiddleRight is 5, which gives column 2 and row 1.
    const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    const Vector2 lo = frame.min, hi = frame.min + frame.size;
    // y grows upwards and blockTop is the block's upper edge. Centring a block 20 high between 0
    // and 100 gives 60, so it covers 40 to 60.
    float blockTop = row == 0 ? hi.y : row == 1 ? (lo.y + hi.y + blockHeight) * 0.5f : lo.y + blockHeight;

    const Color tinted = DrawColor();
    const Vector2 pixel{px * frame.scale.x, px * frame.scale.y};  // one font pixel on the screen
    auto glyphs = [&](Color color, Vector2 offset) {
        ForEachLine(text, [&](int index, std::string_view line) {
            float width = f->Width(line) * px;
            float x = column == 0 ? lo.x : column == 1 ? (lo.x + hi.x - width) * 0.5f : hi.x - width;
            float bottom = blockTop - index * lineStep - kBoxHeight * px;
            // Whole screen pixels, so the glyphs keep their shape.
            Vector2 at = frame.ToScreen({x, bottom});
            // The offset is added after rounding, so outline copies sit whole pixels away from the
            // glyphs they surround.
            at = {std::round(at.x) + offset.x, std::round(at.y) + offset.y};
            for (char c : line) {
                const Sprite& glyph = f->Glyph(c);
                // Spaces and glyphs without width add no quad, but the pen still advances past
                // them below.
                if (c != ' ' && glyph.rect.w > 0) {
                    DrawQuad q;
                    q.sprite = &glyph;
                    q.position = at;
                    q.size = {glyph.rect.w * pixel.x, glyph.rect.h * pixel.y};
                    q.pivot = {0, 0};
                    q.color = color;
                    q.order = order;
                    list.AddScreen(q);
                }
                at.x += f->Advance(c) * pixel.x;
            }
        });
    };
    if (outlineColor.a > 0) {
        // The glyphs in the outline colour shifted one font pixel each way, all of them
        // under the glyphs themselves, so no ring covers a neighbouring letter.
        const Color ring{outlineColor.r * tint.r, outlineColor.g * tint.g, outlineColor.b * tint.b,
                         outlineColor.a * tint.a * color.a};
        // At least one pixel: at 0.3 screen pixels per font pixel the step would round to 0 and
        // hide the ring under the glyphs. The absolute value keeps the step positive on a mirrored
        // widget.
        const float sx = std::max(1.0f, std::round(std::fabs(pixel.x)));
        const float sy = std::max(1.0f, std::round(std::fabs(pixel.y)));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx != 0 || dy != 0) glyphs(ring, {dx * sx, dy * sy});
    }
    glyphs(tinted, {0, 0});
}

}  // namespace engine
