// What the player would see: sprite renderers drawn through the frame's draw list by the
// software rasteriser, checked pixel by pixel.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Vector3;
using render_tests::FixtureDir;

constexpr uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}
constexpr uint32_t kRed = Rgba(255, 0, 0), kGreen = Rgba(0, 255, 0), kBlue = Rgba(0, 0, 255),
                   kWhite = Rgba(255, 255, 255);
constexpr uint32_t kBackground = Rgba(128, 128, 128);  // the fixture camera's grey

// The fixture screen is 32 x 16 pixels and the camera at (0, 0) shows x -16..16, y -8..8 at
// one pixel per unit: the world point (x, y) is the pixel column x + 16, row 7 - y from the top.
class RasterizerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(runner.Load("Screen")); }

    engine::SpriteRenderer& Place(const char* sprite, Vector3 position, Vector3 scale = {1, 1, 1}) {
        engine::GameObject& o = runner.scene().CreateObject(sprite);
        o.transform().SetPosition(position);
        o.transform().SetLocalScale(scale);
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.sprite = render_tests::SpriteNamed(runner.engine(), sprite);
        return r;
    }
    engine::DrawList& List() { return runner.scene().System<engine::RenderSystem>()->drawList(); }
    // Runs a frame and draws what it ended on.
    void Draw() {
        runner.Frames(1);
        raster.Render(List());
    }
    uint32_t At(int worldX, int worldY) const { return raster.Pixel(worldX + 16, 7 - worldY); }

    testing_support::SceneRunner runner{FixtureDir()};
    engine::SoftwareRasterizer raster;
};

TEST_F(RasterizerTest, ASpriteLandsWithItsPivotOnItsPosition) {
    Place("quad", {2, 1, 0});  // the 4 x 4 picture, pivot at its bottom-left corner
    Draw();
    EXPECT_EQ(At(2, 4), kRed);    // its top-left block
    EXPECT_EQ(At(5, 4), kGreen);  // top-right
    EXPECT_EQ(At(2, 1), kBlue);   // bottom-left
    EXPECT_EQ(At(5, 1), kWhite);  // bottom-right
    EXPECT_EQ(At(1, 4), kBackground);
    EXPECT_EQ(At(6, 1), kBackground);
    EXPECT_EQ(At(3, 5), kBackground);
}

TEST_F(RasterizerTest, APivotAtTheCentreAndPixelsPerUnitSetPlaceAndSize) {
    Place("quad/white", {0, 0, 0});  // 2 x 2 texels at 2 pixels per unit: a 1 x 1 unit square, centred
    Draw();
    EXPECT_EQ(raster.Pixel(15, 7), kBackground)
        << "half a pixel each way: the square starts on a whole pixel";
    EXPECT_EQ(raster.Pixel(16, 7), kWhite);
    EXPECT_EQ(raster.Pixel(17, 7), kBackground);
}

TEST_F(RasterizerTest, MirroringByNegativeScaleOrFlipTurnsThePictureAboutItsPivot) {
    struct Case {
        const char* what;
        Vector3 scale;
        bool flipX, flipY;
        int left;    // leftmost column of the picture
        int bottom;  // lowest row
        uint32_t topLeft, bottomRight;
    };
    const Case cases[] = {
        {"as drawn", {1, 1, 1}, false, false, 0, 0, kRed, kWhite},
        {"scale x -1", {-1, 1, 1}, false, false, -4, 0, kGreen, kBlue},
        {"flipX", {1, 1, 1}, true, false, -4, 0, kGreen, kBlue},
        {"scale y -1", {1, -1, 1}, false, false, 0, -4, kBlue, kGreen},
        {"both flips cancel a double mirror", {-1, 1, 1}, true, false, 0, 0, kRed, kWhite},
        {"scale 2", {2, 2, 1}, false, false, 0, 0, kRed, kWhite},
    };
    for (const Case& c : cases) {
        testing_support::SceneRunner fresh{FixtureDir()};
        ASSERT_TRUE(fresh.Load("Screen"));
        engine::GameObject& o = fresh.scene().CreateObject("q");
        o.transform().SetLocalScale(c.scale);
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.sprite = render_tests::SpriteNamed(fresh.engine(), "quad");
        r.flipX = c.flipX;
        r.flipY = c.flipY;
        fresh.Frames(1);
        engine::SoftwareRasterizer img;
        img.Render(fresh.scene().System<engine::RenderSystem>()->drawList());
        int size = int(std::abs(c.scale.x) * 4);
        auto at = [&](int x, int y) { return img.Pixel(x + 16, 7 - y); };
        EXPECT_EQ(at(c.left, c.bottom + size - 1), c.topLeft) << c.what;
        EXPECT_EQ(at(c.left + size - 1, c.bottom), c.bottomRight) << c.what;
        EXPECT_EQ(at(c.left - 1, c.bottom), kBackground) << c.what;
        EXPECT_EQ(at(c.left + size, c.bottom), kBackground) << c.what;
    }
}

TEST_F(RasterizerTest, ATurnedSpriteTurnsAboutItsPivot) {
    engine::GameObject& o = Place("quad", {0, 0, 0}).gameObject();
    o.transform().SetRotation(90);  // counter-clockwise: the picture's right edge now points up
    Draw();
    EXPECT_EQ(At(-4, 0), kRed);    // its top-left block swung down to the left
    EXPECT_EQ(At(-1, 3), kWhite);  // its bottom-right block swung up
    EXPECT_EQ(At(-4, 3), kGreen);
    EXPECT_EQ(At(0, 0), kBackground);
}

TEST_F(RasterizerTest, AlphaBlendsOverWhatIsBelow) {
    Place("half", {0, 0, 0});                              // white at alpha 128 over the grey sky
    Place("quad/red", {4, 0, 0}).color = {1, 1, 1, 0.5f};  // opaque red at half colour alpha
    Place("quad/red", {8, 0, 0}).color = {0, 1, 1, 1};     // tinted to black by a colour of no red
    Place("quad/red", {12, 0, 0}).color = {1, 1, 1, 0};    // invisible
    Draw();
    // Half of each: (255 + 128) / 2 for the white, (255 + 128) / 2 and 128 / 2 for the red.
    uint32_t half = At(0, 0);
    for (int shift : {0, 8, 16}) EXPECT_NEAR(int(half >> shift & 0xff), 192, 2) << shift;
    uint32_t red = At(4, 0);
    EXPECT_NEAR(int(red & 0xff), 192, 2);
    EXPECT_NEAR(int(red >> 8 & 0xff), 64, 2);
    EXPECT_NEAR(int(red >> 16 & 0xff), 64, 2);
    EXPECT_EQ(At(8, 0), Rgba(0, 0, 0));
    EXPECT_EQ(At(12, 0), kBackground);
}

TEST_F(RasterizerTest, HigherSortingOrdersDrawInFront) {
    Place("quad/red", {0, 0, 0}).sortingOrder = 5;
    Place("strip/g", {0, 0, 0}).sortingOrder = 1;  // added later, but behind
    Place("strip/w", {1, 0, 0}).sortingOrder = 5;  // same order as the red, added later: in front
    Draw();
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(1, 0), kWhite);
}

TEST_F(RasterizerTest, SwitchedOffAndInactiveRenderersDrawNothing) {
    auto& off = Place("quad/red", {0, 0, 0});
    auto& hidden = Place("quad/red", {4, 0, 0});
    off.SetEnabled(false);
    hidden.gameObject().SetActive(false);
    Draw();
    EXPECT_EQ(At(0, 0), kBackground);
    EXPECT_EQ(At(4, 0), kBackground);
    off.SetEnabled(true);
    hidden.gameObject().SetActive(true);
    Draw();
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(4, 0), kRed);
    runner.scene().Destroy(off.gameObject());
    Draw();
    Draw();
    EXPECT_EQ(At(0, 0), kBackground);
}

TEST_F(RasterizerTest, SpritesOutOfViewAreNotDrawnAtAll) {
    Place("quad", {0, 0, 0});
    Place("quad", {40, 0, 0});
    Place("quad", {-25, 0, 0});
    Draw();
    EXPECT_EQ(List().world().size(), 1u);
}

TEST_F(RasterizerTest, AFrameLeftUndrawnListsNothingAndTheNextDrawnOneShowsAll) {
    Place("quad", {0, 0, 0});
    auto* rs = runner.scene().System<engine::RenderSystem>();
    rs->SetDrawing(false);  // as a headless run does for the frames it writes no picture of
    runner.Frames(2);
    EXPECT_TRUE(List().world().empty());
    EXPECT_TRUE(List().screen().empty());
    EXPECT_TRUE(List().view.hasCamera) << "the view is still set: the pointer and the canvas use it";
    rs->SetDrawing(true);
    Draw();
    EXPECT_EQ(List().world().size(), 1u);
    EXPECT_EQ(raster.Pixel(16, 4), kRed);
}

TEST_F(RasterizerTest, ScreenQuadsDrawOverTheWorldInLogicalPixels) {
    Place("quad", {-16, -8, 0});  // the world's bottom-left corner
    runner.Frames(1);
    // As the canvas does from its OnRender; solid rectangles need no sprite.
    List().AddScreen(engine::DrawQuad::Solid({0, 0}, {2, 1}, {0, 1, 0, 1}));
    engine::DrawQuad part =
        engine::DrawQuad::ForSprite(*render_tests::SpriteNamed(runner.engine(), "quad"), {30, 14});
    part.pivot = {0, 0};
    part.uvMin = {0.5f, 0.5f};  // only the picture's top-right block
    part.size = {2, 2};
    List().AddScreen(part);
    raster.Render(List());
    EXPECT_EQ(raster.Pixel(0, 15), kGreen);
    EXPECT_EQ(raster.Pixel(1, 15), kGreen);
    EXPECT_EQ(raster.Pixel(0, 14), kBlue) << "the sprite below shows above the rectangle";
    EXPECT_EQ(raster.Pixel(2, 15), kWhite);
    EXPECT_EQ(raster.Pixel(30, 0), kGreen);
    EXPECT_EQ(raster.Pixel(31, 1), kGreen);
}

TEST_F(RasterizerTest, WithoutACameraOnlyTheBackgroundAndScreenQuadsShow) {
    Place("quad", {0, 0, 0});
    runner.Find("Main Camera")->SetActive(false);
    Draw();
    EXPECT_FALSE(List().view.hasCamera);
    EXPECT_EQ(At(0, 0), Rgba(0, 0, 0));
}

TEST_F(RasterizerTest, ScreenshotsRoundTripThroughAPngFile) {
    Place("quad", {0, 0, 0});
    Draw();
    testing_support::TempFolder folder;
    std::string error;
    ASSERT_TRUE(raster.SavePng(folder.path() / "shot.png", error)) << error;
    auto back = engine::Texture::Load(folder.path() / "shot.png", error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->width(), 32);
    EXPECT_EQ(back->height(), 16);
    EXPECT_EQ(back->Pixel(16, 4), kRed);
    EXPECT_FALSE(raster.SavePng(folder.path() / "no" / "such" / "folder.png", error));
    EXPECT_NE(error.find("folder.png"), std::string::npos) << error;
}

TEST(HeadlessScreenshot, TheAppWritesTheFrameItEndsOn) {
    testing_support::TempFolder folder;
    std::string shot = (folder.path() / "demo.png").string();
    // 20 frames: past the scene's fade-in (0.2 s).
    std::string command = std::string(FRUITRUN_APP) + " --headless --scene Demo --frames 20 --data-dir " +
                          folder.path().string() + " --screenshot " + shot + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string error;
    auto image = engine::Texture::Load(shot, error);
    ASSERT_NE(image, nullptr) << error;
    EXPECT_EQ(image->width(), 480);
    EXPECT_EQ(image->height(), 270);
    EXPECT_EQ(image->Pixel(0, 0), Rgba(159, 212, 240))
        << "the stage-1 sky, a parallax layer over the whole view";
}

// Drawing only the last frame, or every frame as with --until-scene, writes the same picture.
TEST(HeadlessScreenshot, TheLastFrameAloneDrawnGivesThePictureOfEveryFrameDrawn) {
    testing_support::TempFolder folder;
    auto shoot = [&](const std::string& name, const std::string& extra) {
        std::string shot = (folder.path() / name).string();
        std::string command = std::string(FRUITRUN_APP) + " --headless --scene Demo --frames 40 --data-dir " +
                              folder.path().string() + " --screenshot " + shot + extra + " > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::string error;
        auto image = engine::Texture::Load(shot, error);
        EXPECT_NE(image, nullptr) << error;
        return image;
    };
    auto last = shoot("last.png", "");
    auto every = shoot("every.png", " --until-scene NoSuchScene");
    ASSERT_TRUE(last && every);
    ASSERT_EQ(last->width(), every->width());
    ASSERT_EQ(last->height(), every->height());
    int differing = 0;
    for (int y = 0; y < last->height(); ++y)
        for (int x = 0; x < last->width(); ++x) differing += last->Pixel(x, y) != every->Pixel(x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace
