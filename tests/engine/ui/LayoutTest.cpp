// Anchored layout on canvases that scale with the screen: a layout made for 480x270 keeps
// its corners and margins on screens of other sizes and shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/SceneRunner.h"

using engine::Vector2;
using testing_support::SceneRunner;

namespace {

// Tests change the screen size through Ui() and read frames straight afterwards without running a
// frame, so the layout has to be worked out from the current size on request.
struct LayoutTest : ::testing::Test {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/ui"};
    void SetUp() override { ASSERT_TRUE(runner.Load("Layout")); }
    engine::UiSystem& Ui() { return *runner.scene().System<engine::UiSystem>(); }
    // Takes a name directly under "Canvas", which must exist because the result of Find is
    // dereferenced. A widget without a layout is reported as a failure, and an empty frame is
    // returned so that the test goes on to its other checks.
    engine::RectFrame FrameOf(const char* name) {
        auto frame = Ui().FrameOf(*runner.Find(std::string("Canvas/") + name));
        EXPECT_TRUE(frame.has_value()) << name;
        return frame.value_or(engine::RectFrame{});
    }
};

// The scale is often a square root, so positions are compared with a small tolerance and not
// exactly.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

// The expected corners are worked out here from the margins in canvas units, where y grows
// upwards. On 960x540 the scale is sqrt(2 * 2) = 2, so "TopLeft" spans 20,480 to 100,520. On
// 640x480 the ratios differ, 1.33 and 1.78, and the scale is about 1.54; the margins grow by that
// much while the anchors stay at the true screen edges.
TEST_F(LayoutTest, CornersAndMarginsHoldOnScreensOfOtherSizes) {
    const Vector2 screens[] = {{480, 270}, {960, 540}, {640, 480}, {1280, 600}};
    for (Vector2 screen : screens) {
        Ui().SetScreenSize(screen);
        // The canvas matches width and height half and half: the geometric mean of the two ratios.
        float s = std::sqrt(screen.x / 480 * (screen.y / 270));
        float w = screen.x, h = screen.y;
        std::string at = std::to_string(int(w)) + "x" + std::to_string(int(h)) + " ";
        ExpectNear(FrameOf("TopLeft").ScreenMin(), {10 * s, h - 30 * s}, at + "top-left min");
        ExpectNear(FrameOf("TopLeft").ScreenMax(), {50 * s, h - 10 * s}, at + "top-left max");
        ExpectNear(FrameOf("TopRight").ScreenMax(), {w - 10 * s, h - 10 * s}, at + "top-right max");
        ExpectNear(FrameOf("TopRight").ScreenMin(), {w - 50 * s, h - 30 * s}, at + "top-right min");
        ExpectNear(FrameOf("BottomLeft").ScreenMin(), {10 * s, 10 * s}, at + "bottom-left min");
        ExpectNear(FrameOf("BottomRight").ScreenMin(), {w - 50 * s, 10 * s}, at + "bottom-right min");
        ExpectNear(FrameOf("BottomRight").ScreenMax(), {w - 10 * s, 30 * s}, at + "bottom-right max");
        ExpectNear(FrameOf("Panel").ScreenMin(), {10 * s, 10 * s}, at + "stretched panel min");
        ExpectNear(FrameOf("Panel").ScreenMax(), {w - 10 * s, h - 10 * s}, at + "stretched panel max");
    }
}

// With a match of 0 the width ratio counts, with 1 the height ratio, and between them the ratios
// are blended as powers: 960x135 gives 2 and 0.5, whose even blend is 1, where a plain average
// would give 1.25. FitReference takes the smaller ratio: 1440x1080 gives 3 and 4, so 3.
TEST(CanvasScale, TheScalingRuleFollowsWidthHeightOrABlend) {
    const struct {
        Vector2 screen;
        engine::Canvas::ScaleMode mode;
        float match;
        float expected;
    } cases[] = {
        {{960, 270}, engine::Canvas::ScaleMode::ScaleWithScreenSize, 0, 2},
        {{960, 270}, engine::Canvas::ScaleMode::ScaleWithScreenSize, 1, 1},
        {{960, 270}, engine::Canvas::ScaleMode::ScaleWithScreenSize, 0.5f, std::sqrt(2.0f)},
        {{960, 135}, engine::Canvas::ScaleMode::ScaleWithScreenSize, 0.5f, 1},
        {{240, 135}, engine::Canvas::ScaleMode::ScaleWithScreenSize, 0.3f, 0.5f},
        {{1920, 1080}, engine::Canvas::ScaleMode::ConstantPixelSize, 0, 3},
        // The reference fits whole: a wide phone adds width, a 4:3 window height.
        {{600, 270}, engine::Canvas::ScaleMode::FitReference, 0, 1},
        {{480, 360}, engine::Canvas::ScaleMode::FitReference, 0, 1},
        {{2400, 1080}, engine::Canvas::ScaleMode::FitReference, 0, 4},
        {{1440, 1080}, engine::Canvas::ScaleMode::FitReference, 0, 3},
    };
    engine::Canvas canvas;
    // Used by ConstantPixelSize alone. It is set for all cases, so a mode that wrongly multiplied
    // by it would miss its expected value.
    canvas.scaleFactor = 3;
    for (const auto& c : cases) {
        canvas.scaleMode = c.mode;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFor(c.screen), c.expected, 1e-5)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

// At 480x270 the scale is 1 and the anchor is at 480,0, so the point 400,50 is stored as -80,50.
// At 960x540 the scale is 2 and the anchor moves to 960,0, which gives 960 - 160 = 800 and 2 * 50
// = 100.
TEST_F(LayoutTest, MovingAWidgetToAScreenPointKeepsItAnchored) {
    auto& rect = *runner.Find("Canvas/BottomRight")->GetComponent<engine::RectTransform>();
    Ui().SetScreenSize({480, 270});
    rect.SetScreenPosition({400, 50});
    ExpectNear(rect.ScreenPosition(), {400, 50}, "pivot under the finger");
    ExpectNear(rect.anchoredPosition, {-80, 50}, "relative to its bottom-right anchor");
    Ui().SetScreenSize({960, 540});
    ExpectNear(rect.ScreenPosition(), {800, 100}, "on a screen twice as large it keeps its place");
}

TEST_F(LayoutTest, AWidgetOffAnActiveCanvasHasNoLayout) {
    engine::GameObject& canvas = *runner.Find("Canvas");
    engine::GameObject& panel = *runner.Find("Canvas/Panel");
    // Switches off the component and not the object. Both the layout and the hit test must then
    // leave out the widgets below it.
    canvas.GetComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_FALSE(Ui().FrameOf(panel).has_value());
    EXPECT_EQ(Ui().Raycast({20, 250}), nullptr);
    canvas.GetComponent<engine::Canvas>()->SetEnabled(true);
    // The point 20,250 lies inside both "TopLeft" and "Panel" on a 480x270 screen, so the result
    // depends on drawing order.
    EXPECT_EQ(Ui().Raycast({20, 250}), &panel) << "the panel, drawn after the corner, is on top of it";
}

}  // namespace
