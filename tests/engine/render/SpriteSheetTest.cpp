// Sprites cut from sheets by the names scene files use, and broken sheets refused with the
// file and the entry at fault.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::PixelRect;
using engine::Sprite;
using render_tests::FixtureDir;

TEST(SpriteSheet, NamedSpritesCarryTheirRectanglePivotAndScale) {
    struct Case {
        const char* name;
        PixelRect rect;
        engine::Vector2 pivot;
        float ppu;
    };
    // Rectangles are x, y, width and height in texels of the sheet. Grid cells are 2 wide here, so
    // "strip/w" in the fourth cell starts at 3 * 2 = 6: the skipped name still uses up its cell.
    const Case cases[] = {
        {"quad", {0, 0, 4, 4}, {0, 0}, 1},              // the sheet's own name: the whole image
        {"quad/red", {0, 0, 2, 2}, {0, 0}, 1},          // the sheet's pivot and scale
        {"quad/white", {2, 2, 2, 2}, {0.5f, 0.5f}, 2},  // its own
        {"strip/r", {0, 0, 2, 2}, {0, 0}, 1},           // grid cells left to right
        {"strip/w", {6, 0, 2, 2}, {0, 0}, 1},           // a null name skipped a cell
        {"half", {0, 0, 2, 2}, {0, 0}, 1},
    };
    testing_support::SceneRunner runner{FixtureDir()};
    for (const Case& c : cases) {
        const Sprite* s = render_tests::SpriteNamed(runner.engine(), c.name);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->name, c.name);
        EXPECT_EQ(s->rect, c.rect) << c.name;
        EXPECT_EQ(s->pivot, c.pivot) << c.name;
        EXPECT_EQ(s->pixelsPerUnit, c.ppu) << c.name;
        // Fatal, because the texture is read through the sprite further down.
        ASSERT_NE(s->texture, nullptr);
    }
    const Sprite* white = render_tests::SpriteNamed(runner.engine(), "quad/white");
    // Size in the world is texels over pixels per unit: 2 / 2 = 1 each way.
    EXPECT_EQ(white->worldSize(), engine::Vector2(1, 1));
    // The texture is the whole sheet, not a cut-out, so the sprite's first texel is read at its
    // rectangle's corner (2, 2) and not at (0, 0).
    EXPECT_EQ(white->texture->Pixel(2, 2), 0xffffffffu);
    // Compares the pointers, not the contents: asking twice for a name must return the same
    // object.
    EXPECT_EQ(render_tests::SpriteNamed(runner.engine(), "quad/red"),
              render_tests::SpriteNamed(runner.engine(), "quad/red"))
        << "each sprite is loaded once";
}

TEST(SpriteSheet, ABrokenSheetOrAMissingSpriteIsRefusedNamingThePlace) {
    struct Case {
        const char* name;
        const char* complaint;
    };
    // Each complaint is only a part of the message, so the text around it is free to change. The
    // rows go from faults in the sheet's file, through a sprite or a sheet that does not exist, to
    // a name refused for its form.
    const Case cases[] = {
        {"badjson/a", "badjson.json: not valid JSON"},
        {"badrect/wide", "sprites: \"wide\": the rectangle lies outside the 4x4 image"},
        {"badkey/a", "unknown key \"pixelPerUnit\""},
        {"badpivot/tilted", "sprites: \"tilted\": \"pivot\" must be [x, y]"},
        {"badgrid/a", "grid: \"e\": cell 4 lies outside the image"},
        {"quad/purple", "no sprite \"purple\" in sheet \"quad\""},
        {"nosheet/a", "sprite sheet \"nosheet\": "},
        {"../quad", "bad asset name"},
    };
    testing_support::SceneRunner runner{FixtureDir()};
    for (const Case& c : cases) {
        // A fresh string for each case, so that a message left by the one before cannot satisfy
        // the search.
        std::string error;
        EXPECT_EQ(runner.engine().assets().Load<Sprite>(c.name, &error), nullptr) << c.name;
        EXPECT_NE(error.find(c.complaint), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    // The returned sprite is ignored, as the table already covers the refusal; only the list of
    // existing names in the message matters here.
    runner.engine().assets().Load<Sprite>("quad/purple", &error);
    EXPECT_NE(error.find("red"), std::string::npos) << "the message lists the sheet's sprites: " << error;
}

TEST(SpriteSheet, ASceneNamingAMissingSpriteIsRefused) {
    testing_support::SceneRunner runner{FixtureDir()};
    EXPECT_FALSE(runner.engine().LoadScene("BadSprite"));
    // Loading a scene returns no message, so the reason is looked for in the engine's log: both
    // the scene's file and the sprite it asked for must be named there.
    EXPECT_TRUE(runner.engine().log().ContainsError("BadSprite.json"));
    EXPECT_TRUE(runner.engine().log().ContainsError("no sprite \"purple\""));
}

}  // namespace
