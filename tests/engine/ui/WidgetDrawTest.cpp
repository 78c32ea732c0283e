// What the canvas draws: images and texts as screen quads in their rectangles, in the
// order of the hierarchy, nothing for hidden widgets; texts aligned in their rectangle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PixelFont.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/SceneRunner.h"

using engine::Vector2;
using testing_support::SceneRunner;

namespace {

// Checks the screen quads that images and texts leave in the draw list, and the pixel font the
// texts are made of. The fixture swaps the loaded scene's canvas for an empty one, so the list
// holds nothing but the widgets a test adds. A test builds its widgets, lets Drawn run a frame and
// compares the quads by index, which works because they come in drawing order. One canvas unit is
// one screen pixel here, so the sizes and corners given to Widget can be compared directly with
// the quads.
struct WidgetDrawTest : ::testing::Test {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/ui"};
    engine::GameObject* canvas = nullptr;
    void SetUp() override {
        ASSERT_TRUE(runner.Load("Layout"));
        runner.scene().Destroy(*runner.Find("Canvas"));
        // A frame passes between Destroy and the new object, so the old canvas is gone before
        // another of the same name is made.
        runner.Frames(1);
        canvas = &runner.scene().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    /// A widget on the canvas, `size` units, its bottom-left corner at `corner`.
    engine::GameObject& Widget(const char* name, Vector2 corner, Vector2 size) {
        engine::GameObject& o = runner.scene().CreateObject(name, &canvas->transform());
        auto& rect = o.AddComponent<engine::RectTransform>();
        // With both anchors and the pivot at the bottom left, anchoredPosition is the corner
        // itself and sizeDelta the whole size.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.anchoredPosition = corner;
        rect.sizeDelta = size;
        return o;
    }
    // The result is a reference, not a copy: another frame may change what it shows, so read the
    // quads before calling this again.
    const std::vector<engine::DrawQuad>& Drawn() {
        runner.Frames(1);
        return runner.scene().System<engine::RenderSystem>()->drawList().screen();
    }
};

TEST_F(WidgetDrawTest, ImagesFillTheirRectanglesInHierarchyOrderWithTheirColour) {
    auto& back = Widget("Back", {10, 20}, {100, 50}).AddComponent<engine::Image>();
    back.color = {1, 0, 0, 0.6f};
    Widget("Front", {30, 30}, {20, 10}).AddComponent<engine::Image>();
    auto& off = Widget("Off", {0, 0}, {5, 5}).AddComponent<engine::Image>();
    // Off has its component disabled and Hidden has its object inactive; each alone must keep an
    // image out of the list.
    off.SetEnabled(false);
    Widget("Hidden", {0, 0}, {5, 5}).AddComponent<engine::Image>().gameObject().SetActive(false);

    const auto& quads = Drawn();
    ASSERT_EQ(quads.size(), 2u) << "switched-off and hidden images draw nothing";
    EXPECT_EQ(quads[0].color, back.color);
    EXPECT_EQ(quads[0].sprite, nullptr) << "no sprite: a plain rectangle";
    EXPECT_EQ(quads[0].position, (Vector2{10, 20}));
    EXPECT_EQ(quads[0].size, (Vector2{100, 50}));
    EXPECT_EQ(quads[0].pivot, (Vector2{0, 0}));
    EXPECT_EQ(quads[1].position, (Vector2{30, 30})) << "the later sibling draws on top";
}

TEST_F(WidgetDrawTest, AMirroredWidgetDrawsMirroredAboutItsPivot) {
    engine::GameObject& icon = Widget("Icon", {100, 100}, {20, 10});
    icon.AddComponent<engine::Image>();
    // The anchored position stays at (100, 100), but it now places the widget's centre instead of
    // its corner.
    icon.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f};
    icon.transform().SetLocalScale({-1, 1, 1});
    const auto& quads = Drawn();
    ASSERT_EQ(quads.size(), 1u);
    // The mirroring shows as a negative width. About a centre at x 100, a width of -20 runs from
    // 110 to 90, the same area as before with the sides swapped.
    EXPECT_EQ(quads[0].size, (Vector2{-20, 10}));
    EXPECT_EQ(quads[0].position, (Vector2{100, 100}));
}

TEST_F(WidgetDrawTest, TextDrawsOneGlyphPerCharacterAlignedInItsRectangle) {
    const engine::PixelFont& font = *runner.engine().assets().Load<engine::PixelFont>("pixel");
    using Anchor = engine::Text::Anchor;
    // The label covers x 100 to 300 and y 100 to 200, and its line box is 20 high. So the box's
    // bottom is at 180 for the upper case, 140 for the middle and 100 for the lower one. Widths
    // are doubled because the text draws at twice the font's size.
    const struct {
        Anchor alignment;
        float firstLeft;  // screen x of the first glyph's left edge
        float bottom;     // screen y of the line's box bottom
    } cases[] = {
        {Anchor::UpperLeft, 100, 200 - 20},
        {Anchor::MiddleCenter, 100 + (200 - font.Width("Go 12") * 2) / 2.0f, 100 + (100 - 20) / 2.0f},
        {Anchor::LowerRight, 300.0f - float(font.Width("Go 12") * 2), 100},
    };
    for (const auto& c : cases) {
        engine::GameObject& label = Widget("Label", {100, 100}, {200, 100});
        auto& text = label.AddComponent<engine::Text>();
        text.text = "Go 12";
        text.fontSize = 20;  // two screen pixels per font pixel
        text.alignment = c.alignment;
        const auto& quads = Drawn();
        ASSERT_EQ(quads.size(), 4u) << "the space draws nothing";
        EXPECT_EQ(quads[0].sprite, &font.Glyph('G'));
        // A glyph is 9 font pixels high, so 18 on the screen, inside a line box of 20.
        EXPECT_EQ(quads[0].size, (Vector2{font.Glyph('G').rect.w * 2.0f, 18}));
        EXPECT_EQ(quads[0].position, (Vector2{std::round(c.firstLeft), std::round(c.bottom)}))
            << int(c.alignment);
        EXPECT_EQ(quads[1].position.x - quads[0].position.x, font.Advance('G') * 2) << int(c.alignment);
        // The label must go at once, or the next case would count its four quads as well and find
        // eight.
        runner.scene().DestroyImmediate(label);
    }
}

TEST_F(WidgetDrawTest, TextLinesStackDownwards) {
    auto& text = Widget("Label", {0, 0}, {100, 100}).AddComponent<engine::Text>();
    text.text = "A\nB";
    const auto& quads = Drawn();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].position.x, quads[1].position.x);
    // The y axis points up, so the first line has the larger y, by one line height at the default
    // font size.
    EXPECT_EQ(quads[0].position.y - quads[1].position.y, engine::PixelFont::kLineHeight);
    // Two lines of 10 make the height of 20; the width is that of one letter, without a gap after
    // it.
    EXPECT_EQ(text.PreferredSize(), (Vector2{5, 20}));
}

TEST_F(WidgetDrawTest, AnOutlinedTextDrawsItsGlyphsShiftedOnePixelEachWayUnderneathInTheOutlineColour) {
    auto& text = Widget("Label", {10, 10}, {100, 20}).AddComponent<engine::Text>();
    text.text = "AB";
    text.fontSize = 20;  // one font pixel is two screen pixels
    text.color = {1, 1, 1, 0.5f};
    text.outlineColor = {0, 0, 0, 1};
    const auto& quads = Drawn();
    ASSERT_EQ(quads.size(), 18u) << "eight rings of two glyphs, then the two glyphs";
    Vector2 glyph = quads[16].position;
    std::vector<Vector2> offsets;
    // Quads 0 to 15 are the eight shifted copies, two glyphs each, so every second quad is an A,
    // to be compared with the unshifted A at index 16.
    for (size_t i = 0; i < 16; i += 2) {
        EXPECT_EQ(quads[i].color.r, 0);
        EXPECT_EQ(quads[i].color.a, 0.5f) << "the text's alpha fades its outline too";
        offsets.push_back(quads[i].position - glyph);
    }
    // One font pixel is two screen pixels here, so each copy is shifted by 2 on at least one axis.
    for (Vector2 o : offsets) EXPECT_TRUE(std::fabs(o.x) == 2 || std::fabs(o.y) == 2) << o.x << ", " << o.y;
    EXPECT_EQ(quads[16].color.r, 1);
    EXPECT_EQ(quads[17].color.r, 1);
    // A fully transparent outline is not drawn at all: the sixteen quads go and the two glyphs
    // stay.
    text.outlineColor.a = 0;
    EXPECT_EQ(Drawn().size(), 2u);
}

TEST(PixelFontTest, EveryPrintableCharacterHasAGlyphAndOthersDrawAsAQuestionMark) {
    engine::PixelFont font;
    // The loop ends with c at 127, which still fits a signed char.
    for (char c = ' '; c <= '~'; ++c) {
        EXPECT_GT(font.Advance(c), 1) << "'" << c << "'";
        EXPECT_EQ(font.Glyph(c).rect.h, 9) << "'" << c << "'";
    }
    EXPECT_EQ(&font.Glyph('\x7f'), &font.Glyph('?'));
    // This byte is negative where char is signed, so the lookup must not use it as an index as it
    // is.
    EXPECT_EQ(&font.Glyph(char(0xC3)), &font.Glyph('?')) << "bytes of other alphabets";
    // H is 5 wide, the gap 1 and i 1; no gap follows the last letter.
    EXPECT_EQ(font.Width("Hi"), 5 + 1 + 1);
    // A glyph has ink: the letter A's top row has its bar.
    const engine::Sprite& a = font.Glyph('A');
    // The top byte of a pixel is its alpha: the bar is solid, and the corner beside it is clear.
    EXPECT_EQ(font.texture().Pixel(a.rect.x + 1, a.rect.y) >> 24, 0xFFu);
    EXPECT_EQ(font.texture().Pixel(a.rect.x, a.rect.y) >> 24, 0u);
}

}  // namespace
