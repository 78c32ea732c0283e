// The settings screen: first opening, changes and the guard against leaving unsaved, the
// saved note, reset, the privacy page, the drag with a finger or the mouse, the slider with
// the arrow keys, and the assist speed.
#include <gtest/gtest.h>

#include "engine/platform/DisplayOptions.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/progress/SettingsKeys.h"
#include "game/scenes/SettingsManager.h"
#include "tests/game/scenes/MenuRunner.h"

using game::SettingsManager;
using scenes_tests::MenuRunner;
namespace keys = game::keys;

namespace {

// Reads the offset from the object's anchors, not its place on the screen, so the result can be
// compared directly with the stored position keys. The path must name an object that has a
// RectTransform, since the component is used unchecked.
engine::Vector2 Anchored(MenuRunner& r, const char* path) {
    return r.Object(path).GetComponent<engine::RectTransform>()->anchoredPosition;
}

// GoogleTest builds a new fixture for each test, so each starts with its own engine and settings.
// Values a test wants the screen to find must go into stored() before Open(), because the screen
// takes them up while it loads.
struct SettingsTest : ::testing::Test {
    MenuRunner r;
    engine::Settings& stored() { return r.engine().settings(); }
    engine::Slider& slider() { return *r.Object("Canvas/Slider").GetComponent<engine::Slider>(); }
    // A second call in the same test loads the scene again over the same settings, which is how
    // the tests prove that a value is read back and not merely still on screen. A failed ASSERT
    // here leaves only Open(), not the calling test.
    void Open() {
        ASSERT_TRUE(r.Load("Settings"));
        r.Frames(2);
    }
};

TEST_F(SettingsTest, FirstOpeningOnAFreshInstallation) {
    Open();
    EXPECT_EQ(slider().value(), 60);
    EXPECT_EQ(r.TextOf("Canvas/Slider Value"), "60");
    // Jump hangs from the right edge, so its negative x counts inwards: -180 is 180 units left of
    // that edge.
    EXPECT_EQ(Anchored(r, "Canvas/Jump"), (engine::Vector2{-180, 60}));
    EXPECT_EQ(Anchored(r, "Canvas/Shoot"), (engine::Vector2{-60, 60}));
    EXPECT_EQ(Anchored(r, "Canvas/Right"), (engine::Vector2{180, 60}));
    EXPECT_EQ(Anchored(r, "Canvas/Left"), (engine::Vector2{60, 60}));
    EXPECT_TRUE(SettingsManager::saved);
    // The alpha is the slider's value divided by 100, here 60 / 100.
    EXPECT_NEAR(r.Object("Canvas/Jump").GetComponent<engine::Image>()->color.a, 0.6f, 1e-6);
    // Nothing has changed, so Back leaves without the warning; the scene has changed after one
    // more frame.
    r.Tap("Canvas/Back");
    r.Frames(1);
    EXPECT_EQ(r.SceneName(), "Entry");
}

TEST_F(SettingsTest, StoredLayoutAndOpacityAreShown) {
    // With 1 here the screen takes its positions from the settings and no longer uses the built-in
    // layout. That is why Left, which has no stored position, lands on 0, 0 below and not on its
    // usual 60, 60.
    stored().SetInt(keys::buttonDefault, 1);
    stored().SetFloat(keys::jumpPosX, -100);
    stored().SetFloat(keys::jumpPosY, 90);
    stored().SetString(keys::sliderValue, "35");
    Open();
    EXPECT_EQ(Anchored(r, "Canvas/Jump"), (engine::Vector2{-100, 90}));
    EXPECT_EQ(Anchored(r, "Canvas/Left"), (engine::Vector2{0, 0})) << "absent positions read 0";
    EXPECT_EQ(slider().value(), 35);
    EXPECT_NEAR(r.Object("Canvas/Jump").GetComponent<engine::Image>()->color.a, 0.35f, 1e-6);
    EXPECT_TRUE(SettingsManager::saved);
}

TEST_F(SettingsTest, ADamagedStoredOpacityShowsAsTheDefaultAndSaysSo) {
    // The opacity is stored as text, so it can hold something that is no number. The screen then
    // falls back to 60 and logs the key with the bad value, but does not count the fallback as an
    // unsaved change.
    stored().SetString(keys::sliderValue, "lots");
    Open();
    EXPECT_EQ(slider().value(), 60);
    EXPECT_TRUE(SettingsManager::saved);
    EXPECT_TRUE(r.engine().log().ContainsError("\"sliderValue\" \"lots\""));
}

TEST_F(SettingsTest, ASliderMovedAndBackIsStillAChangeAndBackAsks) {
    Open();
    // Each value gets a frame of its own, so the slider really passes through 80. The flag records
    // that something moved and is not worked out by comparing with the stored value, so returning
    // to 60 does not set it back.
    slider().SetValue(80);
    r.Frames(1);
    slider().SetValue(60);
    r.Frames(1);
    EXPECT_FALSE(SettingsManager::saved);
    r.Tap("Canvas/Back");
    EXPECT_TRUE(r.Shown("Canvas/Save Warning"));
    // No only closes the warning and stays on the screen, so Back can be tapped again; Yes leaves
    // and drops the change.
    r.Tap("Canvas/Save Warning/Box/No");
    EXPECT_FALSE(r.Shown("Canvas/Save Warning"));
    r.Tap("Canvas/Back");
    r.Tap("Canvas/Save Warning/Box/Yes");
    r.Frames(1);
    EXPECT_EQ(r.SceneName(), "Entry");
    EXPECT_EQ(stored().GetString(keys::sliderValue), "") << "left without saving";
}

TEST_F(SettingsTest, ADragWithAFingerOrTheMouseMovesTheButtonAndIsAChange) {
    // The second round opens with the layout the first one saved, so Jump starts where the finger
    // left it. The start point is therefore measured afresh in each round.
    for (int64_t pointer : {int64_t(3), engine::PointerEvent::kMouse}) {
        SCOPED_TRACE(pointer);
        Open();
        // Without this the check after the drag could pass on a flag left false earlier, since the
        // flag is static and outlives a scene.
        ASSERT_TRUE(SettingsManager::saved);
        engine::Vector2 from = r.Centre("Canvas/Jump");
        auto& pointers = r.scene().System<engine::UiSystem>()->pointers();
        pointers.Down(pointer, from);
        r.Frames(1);
        pointers.Move(pointer, {from.x - 30, from.y + 40});
        r.Frames(1);
        pointers.Up(pointer, {from.x - 30, from.y + 40});
        r.Frames(1);
        engine::Vector2 to = r.Centre("Canvas/Jump");
        // The button follows the pointer by the same distance on the screen, to within half a
        // unit; the stored values further down are compared with the anchored position instead.
        EXPECT_NEAR(to.x, from.x - 30, 0.5f);
        EXPECT_NEAR(to.y, from.y + 40, 0.5f);
        EXPECT_FALSE(SettingsManager::saved);
        r.Tap("Canvas/Save");
        EXPECT_EQ(stored().GetInt(keys::buttonDefault), 1);
        EXPECT_EQ(stored().GetFloat(keys::jumpPosX), Anchored(r, "Canvas/Jump").x);
        EXPECT_EQ(stored().GetFloat(keys::jumpPosY), Anchored(r, "Canvas/Jump").y);
    }
}

TEST_F(SettingsTest, SavingTwiceShowsTheNoteOnlyTheFirstTime) {
    Open();
    slider().SetValue(75);
    r.Frames(1);
    r.Tap("Canvas/Save");
    EXPECT_TRUE(r.Shown("Canvas/Saved"));
    EXPECT_EQ(stored().GetString(keys::sliderValue), "75");
    // One second is 60 frames, by which time the note has gone. Nothing changes before the next
    // Save, so that one must not bring it back, neither at once nor during the 30 frames after it.
    r.Seconds(1.0f);
    EXPECT_FALSE(r.Shown("Canvas/Saved"));
    r.Tap("Canvas/Save");
    EXPECT_FALSE(r.Shown("Canvas/Saved"));
    r.Frames(30);
    EXPECT_FALSE(r.Shown("Canvas/Saved"));
    EXPECT_TRUE(SettingsManager::saved);
}

TEST_F(SettingsTest, ResetThenSaveStoresTheDefaultsWithButtonDefault1) {
    // Values unlike the defaults, so that the reset has something to undo.
    stored().SetInt(keys::buttonDefault, 1);
    stored().SetFloat(keys::shootPosX, 5);
    stored().SetFloat(keys::shootPosY, 7);
    stored().SetString(keys::sliderValue, "20");
    Open();
    r.Tap("Canvas/Reset");
    EXPECT_EQ(stored().GetInt(keys::buttonDefault), 0) << "a reset is stored at once";
    EXPECT_EQ(stored().GetString(keys::sliderValue), "");
    EXPECT_EQ(slider().value(), 60);
    EXPECT_FALSE(SettingsManager::saved) << "but still counts as unsaved";
    r.Tap("Canvas/Save");
    // Saving marks the layout as stored even though it equals the default one, and writes every
    // position out.
    EXPECT_EQ(stored().GetInt(keys::buttonDefault), 1);
    EXPECT_EQ(stored().GetFloat(keys::jumpPosX), -180);
    EXPECT_EQ(stored().GetFloat(keys::jumpPosY), 60);
    EXPECT_EQ(stored().GetFloat(keys::shootPosX), -60);
    EXPECT_EQ(stored().GetFloat(keys::shootPosY), 60);
    EXPECT_EQ(stored().GetFloat(keys::dirRightX), 180);
    EXPECT_EQ(stored().GetFloat(keys::dirLeftX), 60);
    EXPECT_EQ(stored().GetFloat(keys::dirLeftY), 60);
    EXPECT_EQ(stored().GetString(keys::sliderValue), "60");
}

TEST_F(SettingsTest, ThePrivacyPageStoresOnlyAdNoAndOpensThePolicyThroughThePlatform) {
    Open();
    // Reads each key both as a float and as an integer, so one loop serves keys of either type.
    // The same text is built again at the end, and any difference means the privacy page wrote to
    // one of these settings.
    const std::string before = [&] {
        std::string all;
        for (const char* k :
             {keys::buttonDefault, keys::jumpPosX, keys::shootPosY, keys::dirRightX, keys::dirLeftY})
            all += std::to_string(stored().GetFloat(k)) + std::to_string(stored().GetInt(k)) + ";";
        return all + stored().GetString(keys::sliderValue) +
               std::to_string(stored().GetInt(keys::assistSpeed));
    }();
    for (auto [button, answer] :
         {std::pair{"Canvas/Privacy/Box/No Ad", 1}, std::pair{"Canvas/Privacy/Box/Yes Ad", 0}}) {
        r.Tap("Canvas/Privacy Button");
        ASSERT_TRUE(r.Shown("Canvas/Privacy"));
        r.Tap(button);
        EXPECT_FALSE(r.Shown("Canvas/Privacy"));
        EXPECT_TRUE(stored().HasKey(keys::adNo));
        EXPECT_EQ(stored().GetInt(keys::adNo), answer);
        EXPECT_TRUE(SettingsManager::saved);
    }
    r.Tap("Canvas/Privacy Button");
    r.Tap("Canvas/Privacy/Box/Policy");
    auto& opener = static_cast<engine::RecordingUrlOpener&>(r.scene().System<engine::UrlService>()->opener());
    // Exactly one address also shows that the two answers above opened nothing.
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], FRUITRUN_TEST_PRIVACY_URL);
    std::string after;
    for (const char* k :
         {keys::buttonDefault, keys::jumpPosX, keys::shootPosY, keys::dirRightX, keys::dirLeftY})
        after += std::to_string(stored().GetFloat(k)) + std::to_string(stored().GetInt(k)) + ";";
    after += stored().GetString(keys::sliderValue) + std::to_string(stored().GetInt(keys::assistSpeed));
    EXPECT_EQ(after, before);
}

TEST_F(SettingsTest, TheArrowKeysMoveTheSliderAndEscapeGoesBack) {
    Open();
    auto* ui = r.scene().System<engine::UiSystem>();
    // The first press only moves the focus to the slider. After that each arrow is a step of 5: 60
    // to 65, then back through 60 to 55.
    r.Press(engine::Key::Down);
    ASSERT_EQ(&ui->navigator().focused()->gameObject(), r.FindAny("Canvas/Slider"));
    r.Press(engine::Key::Right);
    EXPECT_EQ(slider().value(), 65);
    r.Press(engine::Key::Left);
    r.Press(engine::Key::Left);
    EXPECT_EQ(slider().value(), 55);
    EXPECT_EQ(r.TextOf("Canvas/Slider Value"), "55");
    r.Press(engine::Key::Escape);
    EXPECT_TRUE(r.Shown("Canvas/Save Warning")) << "unsaved: back asks";
    // With the warning open, Escape closes it as No does, and the screen stays.
    r.Press(engine::Key::Escape);
    EXPECT_FALSE(r.Shown("Canvas/Save Warning"));
}

TEST_F(SettingsTest, TheAssistSpeedCyclesAndIsStoredOnSaving) {
    Open();
    EXPECT_EQ(r.TextOf("Canvas/Speed/Label"), "GAME SPEED 100%");
    r.Tap("Canvas/Speed");
    EXPECT_EQ(r.TextOf("Canvas/Speed/Label"), "GAME SPEED 80%");
    EXPECT_FALSE(SettingsManager::saved);
    r.Tap("Canvas/Speed");
    EXPECT_EQ(r.TextOf("Canvas/Speed/Label"), "GAME SPEED 60%");
    EXPECT_EQ(stored().GetInt(keys::assistSpeed), 0) << "stored on saving";
    r.Tap("Canvas/Save");
    EXPECT_EQ(stored().GetInt(keys::assistSpeed), 60);
    // The steps are 100, 80, 60 and then 100 again.
    r.Tap("Canvas/Speed");
    EXPECT_EQ(r.TextOf("Canvas/Speed/Label"), "GAME SPEED 100%");
}

// Both keys hold 0 for the default state and 1 after a tap. For shakeOff this means the label says
// ON while the value is 0.
struct SwitchCase {
    const char* button;
    const char* key;
    const char* before;  // the label on a fresh installation and after a reset
    const char* after;
};

TEST_F(SettingsTest, JumpHelpAndShakeSwitchAreStoredOnSavingReadBackAndResetToTheirDefaults) {
    for (SwitchCase c :
         {SwitchCase{"Canvas/Jump Help", keys::forgivingJumps, "JUMP HELP OFF", "JUMP HELP ON"},
          SwitchCase{"Canvas/Shake", keys::shakeOff, "SHAKE ON", "SHAKE OFF"}}) {
        SCOPED_TRACE(c.button);
        const std::string label = std::string(c.button) + "/Label";
        Open();
        EXPECT_EQ(r.TextOf(label), c.before);
        r.Tap(c.button);
        EXPECT_EQ(r.TextOf(label), c.after);
        EXPECT_FALSE(SettingsManager::saved);
        EXPECT_EQ(stored().GetInt(c.key), 0) << "stored on saving";
        r.Tap("Canvas/Save");
        EXPECT_EQ(stored().GetInt(c.key), 1);
        // Loading the scene again makes the label come from the stored 1.
        Open();
        EXPECT_EQ(r.TextOf(label), c.after) << "read back";
        r.Tap("Canvas/Reset");
        EXPECT_EQ(r.TextOf(label), c.before);
        EXPECT_EQ(stored().GetInt(c.key), 0);
    }
}

TEST_F(SettingsTest, TheDisplayButtonsStoreTheirChoiceAtOnceAndShowIt) {
    using engine::DisplayOptions;
    Open();
    EXPECT_EQ(r.TextOf("Canvas/Full Screen/Label"), "WINDOW");
    EXPECT_EQ(r.TextOf("Canvas/Window Size/Label"), "SIZE X3") << "the project's own scale";
    EXPECT_EQ(r.TextOf("Canvas/Scaling/Label"), "SHARP PIXELS");
    r.Tap("Canvas/Full Screen");
    r.Tap("Canvas/Window Size");
    r.Tap("Canvas/Scaling");
    // In order: full screen, a window scale of 4, smooth scaling.
    EXPECT_EQ(DisplayOptions::Read(stored()), (DisplayOptions{true, 4, true})) << "stored without saving";
    EXPECT_TRUE(SettingsManager::saved) << "no unsaved change: back leaves at once";
    EXPECT_EQ(r.TextOf("Canvas/Full Screen/Label"), "FULL SCREEN");
    EXPECT_EQ(r.TextOf("Canvas/Window Size/Label"), "SIZE X4");
    EXPECT_EQ(r.TextOf("Canvas/Scaling/Label"), "SMOOTH PIXELS");
    Open();
    EXPECT_EQ(r.TextOf("Canvas/Window Size/Label"), "SIZE X4") << "read back";
}

TEST_F(SettingsTest, TheLeftHandedLayoutAndTheSizeMoveTheCopiesAtOnceAndAreStoredAsForTheRightHand) {
    Open();
    auto* jump = r.Object("Canvas/Jump").GetComponent<engine::RectTransform>();
    const float size = jump->sizeDelta.x;
    EXPECT_EQ(r.TextOf("Canvas/Hand/Label"), "RIGHT HAND");
    EXPECT_EQ(r.TextOf("Canvas/Button Size/Label"), "MEDIUM");
    r.Tap("Canvas/Hand");
    EXPECT_EQ(r.TextOf("Canvas/Hand/Label"), "LEFT HAND");
    // Mirroring moves the anchor from 1 to 0 and flips the sign of x, so -180 from the right edge
    // becomes 180 from the left one.
    EXPECT_EQ(jump->anchorMin.x, 0) << "the jump copy stands at the left";
    EXPECT_EQ(jump->anchoredPosition.x, 180);
    r.Tap("Canvas/Button Size");
    EXPECT_EQ(r.TextOf("Canvas/Button Size/Label"), "LARGE");
    EXPECT_FLOAT_EQ(jump->sizeDelta.x, size * 1.25f);
    EXPECT_FALSE(SettingsManager::saved);
    r.Tap("Canvas/Save");
    EXPECT_EQ(stored().GetInt(keys::leftHanded), 1);
    EXPECT_EQ(stored().GetInt(keys::buttonSize), 125);
    // Positions are stored unmirrored and mirrored on loading; a mirrored value here would be
    // flipped twice at the next opening.
    EXPECT_EQ(stored().GetFloat(keys::jumpPosX), -180) << "kept as for the right hand";
    Open();
    // Opening replaced the scene's objects, so the earlier pointer must not be used any more.
    jump = r.Object("Canvas/Jump").GetComponent<engine::RectTransform>();
    EXPECT_EQ(jump->anchoredPosition.x, 180) << "read back mirrored";
    r.Tap("Canvas/Reset");
    EXPECT_EQ(jump->anchorMin.x, 1);
    EXPECT_EQ(jump->anchoredPosition.x, -180);
    EXPECT_FLOAT_EQ(jump->sizeDelta.x, size);
    EXPECT_EQ(stored().GetInt(keys::leftHanded), 0);
}

}  // namespace
