// The touch layout's own choices: a left-handed layout mirrors every button across the
// screen, three sizes scale them round the scenes' 64 units, and each button answers a
// little past its picture, less where it faces another button closely.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "engine/platform/Settings.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/Controls.h"
#include "tests/game/controls/LevelStage.h"

namespace {

using controls_tests::LevelTest;
using engine::Vector2;
using game::Controls;

// The first two tests go through this list, and the mirror test matches the centres of two
// openings by index, so its order must not change between them.
constexpr const char* kButtons[] = {"Canvas/Jump", "Canvas/Shoot", "Canvas/Right", "Canvas/Left"};

struct TouchLayoutTest : LevelTest {
    engine::Settings& stored() { return runner.engine().settings(); }
    // A missing rect or frame fails the test but still returns an empty frame, so the caller runs
    // on without reading through null or an empty optional.
    engine::RectFrame FrameOf(const char* button) {
        auto* rect = Object(button).GetComponent<engine::RectTransform>();
        auto frame = rect ? rect->Frame() : std::nullopt;
        EXPECT_TRUE(frame.has_value()) << button;
        return frame.value_or(engine::RectFrame{});
    }
    /// A finger down at `at` for a frame: whether it held left or right.
    std::pair<bool, bool> Held(Vector2 at) {
        // The flags are read only after a frame has run with the finger down. The frame after the
        // lift clears the touch, so that one call's finger does not count in the next.
        input().TouchDown(3, at);
        runner.Frames(1);
        std::pair<bool, bool> held{Controls::dirLeft, Controls::dirRight};
        input().TouchUp(3, at);
        runner.Frames(1);
        return held;
    }
};

TEST_F(TouchLayoutTest, ALeftHandedLayoutMirrorsEveryButtonAcrossTheScreen) {
    Open();
    float width = float(runner.scene().System<engine::RenderSystem>()->screenWidth());
    std::vector<Vector2> right;
    for (const char* b : kButtons) right.push_back(Centre(b));
    // The right-handed centres are recorded first. The setting is changed before the second Open,
    // so the reopened level is laid out by it.
    stored().SetInt("leftHanded", 1);
    Open();
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        SCOPED_TRACE(kButtons[i]);
        // On a screen 800 wide, a centre at x 700 must come out at 100, with its height unchanged.
        EXPECT_NEAR(Centre(kButtons[i]).x, width - right[i].x, 0.01f);
        EXPECT_NEAR(Centre(kButtons[i]).y, right[i].y, 0.01f);
    }
    EXPECT_LT(Centre("Canvas/Jump").x, width / 2) << "jump under the left thumb";
}

TEST_F(TouchLayoutTest, ThreeSizesAroundTheScenesOwn) {
    // The stored size is a percentage of 64: 75 gives 48 and 125 gives 80. 0 and 90 are none of
    // the three sizes and fall back to 64.
    const struct {
        int stored;
        float size;
    } cases[] = {{75, 48}, {100, 64}, {125, 80}, {0, 64}, {90, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        stored().SetInt("buttonSize", c.stored);
        Open();
        for (const char* b : kButtons)
            EXPECT_FLOAT_EQ(Object(b).GetComponent<engine::RectTransform>()->sizeDelta.x, c.size) << b;
    }
}

TEST_F(TouchLayoutTest, AButtonAnswersTenUnitsPastItsPictureOnItsFreeSides) {
    Open();
    engine::RectFrame left = FrameOf("Canvas/Left");
    Vector2 lo = left.ScreenMin(), hi = left.ScreenMax();
    // The frame's scale turns layout units into screen units, so the 9 and 11 below straddle the
    // reach of 10 at any screen size.
    float unit = left.scale.x, midY = (lo.y + hi.y) / 2, midX = (lo.x + hi.x) / 2;
    EXPECT_EQ(Held({lo.x - 9 * unit, midY}).first, true) << "beside its left side";
    EXPECT_EQ(Held({lo.x - 11 * unit, midY}).first, false);
    EXPECT_EQ(Held({midX, lo.y - 9 * unit}).first, true) << "under it";
    // Half of the 56 units between the buttons is 28, more than 10, so the full reach holds on
    // this side too.
    EXPECT_EQ(Held({hi.x + 9 * unit, midY}).first, true) << "towards the right button, 56 units off";
    EXPECT_EQ(Held({hi.x + 11 * unit, midY}), (std::pair{false, false}));
}

TEST_F(TouchLayoutTest, TwoButtonsCloseTogetherShareTheGapBetweenThem) {
    // Right 16 units from Left: each answers 8 into the gap.
    stored().SetInt("buttonDefault", 1);
    // With buttons 64 wide, Left ends at 60 + 32 = 92 and Right begins at 140 - 32 = 108, which
    // leaves the gap of 16.
    for (auto [x, y, px] :
         {std::tuple{"dirLeftX", "dirLeftY", 60.0f}, std::tuple{"dirRightX", "dirRightY", 140.0f},
          std::tuple{"jumpPosX", "jumpPosY", -180.0f}, std::tuple{"shootPosX", "shootPosY", -60.0f}}) {
        stored().SetFloat(x, px);
        stored().SetFloat(y, 60);
    }
    Open();
    engine::RectFrame left = FrameOf("Canvas/Left");
    float unit = left.scale.x, midY = (left.ScreenMin().y + left.ScreenMax().y) / 2;
    float edge = left.ScreenMax().x;
    EXPECT_EQ(Held({edge + 7 * unit, midY}), (std::pair{true, false}));
    // 9 units past Left is 7 short of Right, so the touch belongs to Right alone.
    EXPECT_EQ(Held({edge + 9 * unit, midY}), (std::pair{false, true}));
    EXPECT_EQ(Held({left.ScreenMin().x - 9 * unit, midY}).first, true) << "its free side keeps its reach";
}

}  // namespace
