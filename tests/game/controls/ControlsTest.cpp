// The four touch buttons of a level: the flags they set for the hero, fingers on the real
// HUD, where the buttons stand and how see-through they are.
#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "game/controls/ButtonPosition.h"
#include "game/controls/Controls.h"
#include "tests/game/controls/LevelStage.h"

namespace {

using controls_tests::LevelTest;
using engine::Vector2;
using game::Controls;

// Fingers press the real HUD buttons, and the tests read the flags these set in Controls. The
// flags are static and outlive a fixture, so each test relies on the level opened in SetUp()
// starting with nothing held, which the first test checks.
struct ControlsTest : LevelTest {
    void SetUp() override { Open(); }
    // The hero takes a jump request when he sees it; the stand-in does the same.
    bool TakeJump() {
        // The request is read and cleared in one go, so one press can be taken only once. A second
        // true means that the button has asked again.
        bool asked = Controls::jump;
        Controls::jump = false;
        return asked;
    }
};

TEST_F(ControlsTest, ALevelStartsWithNothingHeldAndBothRequestsArmed) {
    EXPECT_FALSE(Controls::dirLeft || Controls::dirRight || Controls::jump || Controls::shoot ||
                 Controls::sprinting);
    EXPECT_TRUE(Controls::canJump);
    EXPECT_TRUE(Controls::canShoot);
}

TEST_F(ControlsTest, HoldingJumpAsksOnceAndTheNextJumpNeedsARelease) {
    Touch(1, "Canvas/Jump");
    runner.Frames(1);
    EXPECT_TRUE(TakeJump());
    // Half a second of holding, after the first request was taken, must not set the flag again.
    runner.Frames(30);
    EXPECT_FALSE(TakeJump()) << "still held: no second request";
    Lift(1, "Canvas/Jump");
    runner.Frames(1);
    EXPECT_FALSE(TakeJump()) << "a release asks nothing";
    Touch(1, "Canvas/Jump");
    runner.Frames(1);
    EXPECT_TRUE(TakeJump());
}

TEST_F(ControlsTest, HoldingShootAsksOnceAndTheNextShotNeedsARelease) {
    Touch(1, "Canvas/Shoot");
    runner.Frames(1);
    EXPECT_TRUE(Controls::shoot);
    // Takes the shot as the hero would, so that a repeated request would show up below.
    Controls::shoot = false;
    runner.Frames(10);
    EXPECT_FALSE(Controls::shoot);
    Lift(1, "Canvas/Shoot");
    runner.Frames(1);
    Touch(1, "Canvas/Shoot");
    runner.Frames(1);
    EXPECT_TRUE(Controls::shoot);
}

TEST_F(ControlsTest, SprintLastsAThirdOfASecondPastTheReleaseAndANewPressCancelsItsEnd) {
    Touch(1, "Canvas/Shoot");
    runner.Frames(1);
    EXPECT_TRUE(Controls::sprinting);
    Lift(1, "Canvas/Shoot");
    runner.Frames(1);  // released at the start of this frame's UI phase
    // Counting the frame of the release, 17 frames of 1/60 s make 0.283 s here and 19 make 0.317 s
    // after the next two. The end at 0.3 s falls between the two checks.
    runner.Frames(16);
    EXPECT_TRUE(Controls::sprinting) << "0.28 s after the release";
    runner.Frames(2);
    EXPECT_FALSE(Controls::sprinting) << "0.31 s after the release";

    Touch(1, "Canvas/Shoot");
    runner.Frames(1);
    Lift(1, "Canvas/Shoot");
    runner.Frames(6);  // 0.1 s of the 0.3 s gone
    Touch(1, "Canvas/Shoot");
    // Half a second is well past the 0.2 s that were left of the first release, so an end that was
    // still pending would have stopped the sprint by now.
    runner.Frames(30);
    EXPECT_TRUE(Controls::sprinting) << "the new press cancelled the pending end";
}

TEST_F(ControlsTest, RightThenLeftSwitchesAndReleasingEitherStopsBoth) {
    Touch(1, "Canvas/Right");
    runner.Frames(1);
    EXPECT_TRUE(Controls::dirRight);
    // The first finger still holds Right; the later press wins and clears the other direction.
    Touch(2, "Canvas/Left");
    runner.Frames(1);
    EXPECT_TRUE(Controls::dirLeft);
    EXPECT_FALSE(Controls::dirRight);
    // Finger 2 is still on Left, yet lifting finger 1 from Right clears both flags.
    Lift(1, "Canvas/Right");
    runner.Frames(1);
    EXPECT_FALSE(Controls::dirLeft || Controls::dirRight);
}

TEST_F(ControlsTest, TwoFingersAtOnceEachReachTheirOwnButtonInTheSameFrame) {
    // Both touches are sent before the single frame runs, so one pass has to deliver them to two
    // buttons.
    Touch(1, "Canvas/Right");
    Touch(2, "Canvas/Jump");
    runner.Frames(1);
    EXPECT_TRUE(Controls::dirRight);
    EXPECT_TRUE(TakeJump());
    Lift(2, "Canvas/Jump");
    runner.Frames(1);
    EXPECT_TRUE(Controls::dirRight) << "lifting the jump finger leaves right held";
}

TEST_F(ControlsTest, AFingerThatSlidesOffAButtonAndLiftsElsewhereReleasesIt) {
    Touch(1, "Canvas/Right");
    runner.Frames(1);
    ASSERT_TRUE(Controls::dirRight);
    // A point off the button. The finger lifts there, and the release must still reach the button
    // on which it was pressed.
    Vector2 away{240, 200};
    input().TouchMove(1, away);
    runner.Frames(1);
    input().TouchUp(1, away);
    runner.Frames(1);
    EXPECT_FALSE(Controls::dirRight) << "no stuck direction";
}

TEST_F(ControlsTest, ATapPressedAndReleasedWithinOneFrameStillJumpsOnce) {
    Tap("Canvas/Jump");
    // The release in the same frame re-arms the button but must not wipe out the request, or quick
    // taps would be lost.
    EXPECT_TRUE(TakeJump());
    EXPECT_TRUE(Controls::canJump) << "and the release re-armed it";
    runner.Frames(1);
    EXPECT_FALSE(TakeJump());
}

// Where each button stands, in the default layout and the stored one.
struct LayoutCase {
    // One row ties a button to its default anchoredPosition and to the two settings that hold the
    // player's own place for it. The tests below use the rows both to write the settings and to
    // check the result.
    const char* button;
    Vector2 defaultPosition;
    const char* xKey;
    const char* yKey;
};
const LayoutCase kLayout[] = {
    {"Canvas/Jump", {-180, 60}, "jumpPosX", "jumpPosY"},
    {"Canvas/Shoot", {-60, 60}, "shootPosX", "shootPosY"},
    {"Canvas/Right", {180, 60}, "dirRightX", "dirRightY"},
    {"Canvas/Left", {60, 60}, "dirLeftX", "dirLeftY"},
};

// Unlike ControlsTest this fixture does not open the level in SetUp(): the settings have to be
// written first, so each test calls Open() itself.
struct ButtonPlaceTest : LevelTest {
    Vector2 Anchored(const char* button) {
        return Object(button).GetComponent<engine::RectTransform>()->anchoredPosition;
    }
    // Moves each stored place away from the default by the same amount in x and y, so that the two
    // layouts can be told apart. With 17, Jump is stored at (-163, 77) instead of (-180, 60).
    void Store(float offset) {
        auto& s = runner.engine().settings();
        for (const LayoutCase& c : kLayout) {
            s.SetFloat(c.xKey, c.defaultPosition.x + offset);
            s.SetFloat(c.yKey, c.defaultPosition.y + offset);
        }
    }
};

TEST_F(ButtonPlaceTest, WithButtonDefaultAt0TheButtonsStandAtTheDefaultLayoutWhateverIsStored) {
    Store(17);
    // The stored places exist but this switch is 0, so they must have no effect.
    runner.engine().settings().SetInt("buttonDefault", 0);
    Open();
    for (const LayoutCase& c : kLayout) {
        EXPECT_FLOAT_EQ(Anchored(c.button).x, c.defaultPosition.x) << c.button;
        EXPECT_FLOAT_EQ(Anchored(c.button).y, c.defaultPosition.y) << c.button;
    }
}

TEST_F(ButtonPlaceTest, WithButtonDefaultSetTheButtonsStandWhereThePlayerPutThem) {
    Store(17);
    // The same stored places as in the test before; only the switch differs, so the shift of 17
    // must now show.
    runner.engine().settings().SetInt("buttonDefault", 1);
    Open();
    for (const LayoutCase& c : kLayout) {
        EXPECT_FLOAT_EQ(Anchored(c.button).x, c.defaultPosition.x + 17) << c.button;
        EXPECT_FLOAT_EQ(Anchored(c.button).y, c.defaultPosition.y + 17) << c.button;
    }
}

TEST_F(ButtonPlaceTest, AButtonWithNoRoleKeepsItsPlaceAndStillTakesTheTranslucency) {
    // Stored places are switched on here, so the spare button stays at (300, 200) because it has
    // none, not because they are ignored.
    runner.engine().settings().SetInt("buttonDefault", 1);
    runner.engine().settings().SetString("sliderValue", "35");
    Open();
    EXPECT_FLOAT_EQ(Anchored("Spare Canvas/Spare").x, 300);
    EXPECT_FLOAT_EQ(Anchored("Spare Canvas/Spare").y, 200);
    EXPECT_FLOAT_EQ(Object("Spare Canvas/Spare").GetComponent<engine::Image>()->color.a, 0.35f);
}

// The setting is a percentage kept as text, and alpha is that number divided by 100: "12.5" gives
// 0.125.
struct OpacityCase {
    const char* stored;  // null: never written (a fresh installation)
    float alpha;
};

// Joins the layout fixture with gtest's parameter interface, which is what gives the TEST_P below
// its GetParam().
class ButtonOpacity : public ButtonPlaceTest, public ::testing::WithParamInterface<OpacityCase> {};

TEST_P(ButtonOpacity, TheButtonsTakeTheStoredOpacity) {
    // A null must skip the write altogether: a setting that was never written is a different case
    // from one stored as empty text.
    if (GetParam().stored) runner.engine().settings().SetString("sliderValue", GetParam().stored);
    Open();
    for (const LayoutCase& c : kLayout)
        EXPECT_FLOAT_EQ(Object(c.button).GetComponent<engine::Image>()->color.a, GetParam().alpha)
            << c.button;
}

// Text that is not wholly a number falls back to 0.6, so "80%" is not read as 80. A number above
// the range is limited instead: 250 gives 1.0.
INSTANTIATE_TEST_SUITE_P(Stored, ButtonOpacity,
                         ::testing::Values(OpacityCase{nullptr, 0.6f},  // a fresh installation
                                           OpacityCase{"", 0.6f},       // reset on the settings screen
                                           OpacityCase{"80", 0.8f}, OpacityCase{"0", 0.0f},
                                           OpacityCase{"12.5", 0.125f},
                                           // hand-edited, damaged: the default rather than a failure
                                           OpacityCase{"eighty", 0.6f}, OpacityCase{"80%", 0.6f},
                                           OpacityCase{"250", 1.0f}));

TEST_F(ButtonPlaceTest, TheTouchButtonsAreBigEnoughForAThumb) {
    Open();
    // 64 canvas units: about 12 mm on a 5-inch phone of 20:9, 15 mm at 16:9.
    for (const LayoutCase& c : kLayout) {
        Vector2 size = Object(c.button).GetComponent<engine::RectTransform>()->sizeDelta;
        // The limit of 48 is below the 64 units named above, so a button may shrink by a quarter
        // before this fails.
        EXPECT_GE(size.x, 48) << c.button;
        EXPECT_GE(size.y, 48) << c.button;
    }
}

}  // namespace
