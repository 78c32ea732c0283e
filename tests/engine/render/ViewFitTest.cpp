// A view of fixed shape on screens of other shapes: the logical screen follows the window,
// the world keeps its rectangle with bars beside it, and points still map to the view.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderConfig.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Camera;
using engine::RenderConfig;
using engine::ScreenRect;
using engine::Vector3;

TEST(ViewRect, AViewOfFixedShapeFitsInsideAnyScreenCentred) {
    struct Case {
        int width, height;
        float aspect;
        ScreenRect want;
    };
    const Case cases[] = {
        {480, 270, 16.0f / 9, {0, 0, 480, 270}},   // the shape it was made for
        {600, 270, 16.0f / 9, {60, 0, 480, 270}},  // a 20:9 phone: bars left and right
        {480, 360, 16.0f / 9, {0, 45, 480, 270}},  // 4:3: bars above and below
        {600, 270, 0, {0, 0, 600, 270}},           // 0 follows the screen
        {601, 270, 16.0f / 9, {60, 0, 480, 270}},  // odd leftovers go to the right
    };
    for (const Case& c : cases)
        EXPECT_EQ(Camera::ViewRect(c.width, c.height, c.aspect), c.want) << c.width << "x" << c.height;
}

TEST(ScreenFor, TheLogicalScreenTakesTheWindowsShapeAtTheLargestWholeScale) {
    engine::Log log;
    log.SetEcho(false);
    RenderConfig fill = RenderConfig::FromProject(
        nlohmann::json::parse(R"({"render": {"width": 480, "height": 270, "fillWindow": true}})"), log);
    RenderConfig fixed =
        RenderConfig::FromProject(nlohmann::json::parse(R"({"render": {"width": 480, "height": 270}})"), log);
    ASSERT_TRUE(log.Lines().empty());
    struct Case {
        int windowWidth, windowHeight;
        int width, height, scale;
    };
    const Case cases[] = {
        {2400, 1080, 600, 270, 4},                             // a phone in landscape
        {1920, 1080, 480, 270, 4}, {1440, 1080, 480, 360, 3},  // 4:3 at 3: taller
        {500, 280, 500, 280, 1},   {300, 200, 480, 270, 1},    // smaller than the least: the least, drawn cut
    };
    for (const Case& c : cases) {
        RenderConfig::Screen s = fill.ScreenFor(c.windowWidth, c.windowHeight);
        EXPECT_EQ(s.width, c.width) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(s.height, c.height) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(s.scale, c.scale) << c.windowWidth << "x" << c.windowHeight;
    }
    RenderConfig::Screen s = fixed.ScreenFor(2400, 1080);
    EXPECT_EQ(s.width, 480);
    EXPECT_EQ(s.height, 270);
    EXPECT_EQ(s.scale, 4);
}

TEST(ScreenFor, AFillWindowThatIsNoBoolIsRefusedWithItsPlace) {
    engine::Log log;
    log.SetEcho(false);
    RenderConfig c =
        RenderConfig::FromProject(nlohmann::json::parse(R"({"render": {"fillWindow": 1}})"), log);
    EXPECT_FALSE(c.fillWindow);
    EXPECT_TRUE(log.ContainsError("render.fillWindow"));
}

// The render fixture's camera stands at (3, 2, -10) with orthographic size 8: a view 16
// units high. On the 32 x 16 screen made 48 x 16, a view kept at 2:1 is 32 wide, from
// pixel 8 to 40, and shows x from -13 to 19 as before.
class ViewFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runner.Load("Camera"));
        cam = Camera::main(runner.scene());
        ASSERT_NE(cam, nullptr);
        cam->viewAspect = 2;
        cam->backgroundColor = {128.0f / 255, 128.0f / 255, 128.0f / 255, 1};
        runner.scene().System<engine::RenderSystem>()->SetScreenSize(48, 16);
    }
    testing_support::SceneRunner runner{render_tests::FixtureDir()};
    Camera* cam = nullptr;
};

TEST_F(ViewFitTest, TheViewKeepsItsWorldRectangleOnAWiderScreen) {
    EXPECT_EQ(cam->pixelRect(), (ScreenRect{8, 0, 32, 16}));
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    EXPECT_FLOAT_EQ(cam->ViewportToWorldPoint({1, 1, 0}).x, 19) << "the right edge enemies wait for";
    EXPECT_FLOAT_EQ(cam->ViewportToWorldPoint({0, 0, 0}).x, -13);
    struct Case {
        Vector3 screen;
        float worldX;
    };
    for (Case c : {Case{{8, 0, 0}, -13}, Case{{40, 16, 0}, 19}, Case{{24, 8, 0}, 3}, Case{{0, 8, 0}, -21}}) {
        EXPECT_FLOAT_EQ(cam->ScreenToWorldPoint(c.screen).x, c.worldX) << c.screen.x;
        EXPECT_NEAR(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(c.screen)).x, c.screen.x, 1e-4f);
    }
}

TEST_F(ViewFitTest, TheWorldIsDrawnInsideTheViewAndTheBarsBesideItTakeTheLetterboxColour) {
    // A sprite that reaches past the view's left edge is cut off at it.
    engine::GameObject& o = runner.scene().CreateObject("Wide");
    o.transform().SetPosition({-14, 2, 0});
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.sprite = render_tests::SpriteNamed(runner.engine(), "quad");
    runner.Frames(1);
    engine::SoftwareRasterizer raster;
    raster.Render(runner.scene().System<engine::RenderSystem>()->drawList());
    ASSERT_EQ(raster.width(), 48);
    ASSERT_EQ(raster.height(), 16);
    const uint32_t black = 0xFF000000u, grey = 0xFF808080u;
    // Rows count from the view's top (y = 10); row 6 holds world y 3 to 4, inside the quad.
    EXPECT_EQ(raster.Pixel(7, 6), black) << "the bar beside the view, over which the quad reaches";
    EXPECT_NE(raster.Pixel(8, 6), black) << "the quad's part inside the view";
    EXPECT_NE(raster.Pixel(8, 6), grey);
    EXPECT_EQ(raster.Pixel(20, 0), grey) << "the camera's background fills the view";
    EXPECT_EQ(raster.Pixel(39, 15), grey);
    EXPECT_EQ(raster.Pixel(40, 15), black);
    EXPECT_EQ(raster.Pixel(0, 0), black);
}

}  // namespace
