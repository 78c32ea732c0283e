// The pause screen by keys and by pad buttons: the focus moves over resume, main menu and the
// sound toggle, the confirmation takes it, "back" leaves the confirmation and then the pause;
// the focus frame stands out from every button it marks; a resume by Space is not a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/controls/PlayPause.h"
#include "game/player/PlayerController.h"
#include "tests/game/HeroLevelTest.h"
#include "tests/game/controls/LevelStage.h"

namespace {

using controls_tests::LevelTest;
using engine::Key;
using engine::KeySource;
using game::PlayPause;

/// How a player gives the four menu commands: on the keyboard, or with a pad (its buttons are
/// keys of their own; its d-pad feeds the arrows).
struct Device {
    const char* name;
    KeySource source;
    std::vector<Key> pause, down, up, press, back;
};

const Device kKeyboard{"Keys",    KeySource::Keyboard, {Key::Escape}, {Key::Down},
                       {Key::Up}, {Key::Return},       {Key::Escape}};
const Device kPad{"Pad",     KeySource::GamepadButton, {Key::GamepadStart}, {Key::Down},
                  {Key::Up}, {Key::GamepadA},          {Key::GamepadB}};

struct PauseKeys : LevelTest, ::testing::WithParamInterface<Device> {
    void SetUp() override { Open(); }
    void Give(const std::vector<Key>& keys) {
        for (Key k : keys) input().SetKey(k, true, GetParam().source);
        for (Key k : keys) input().SetKey(k, false, GetParam().source);
        runner.Frames(1);
    }
    std::string Focused() {
        engine::Selectable* s = runner.scene().System<engine::UiSystem>()->navigator().focused();
        return s ? s->gameObject().name() : "nothing";
    }
};

TEST_P(PauseKeys, ResumeMainMenuWithItsConfirmationAndTheSoundToggle) {
    const Device& d = GetParam();
    Give(d.pause);
    ASSERT_TRUE(PlayPause::paused);
    Give(d.down);  // the first key shows the focus, on the top button
    EXPECT_EQ(Focused(), "Resume");
    Give(d.down);
    EXPECT_EQ(Focused(), "MainMenu");
    Give(d.press);
    ASSERT_TRUE(Shown("Canvas/PauseScreen/MainMenuWarning"));
    Give(d.down);  // the hidden button's focus moves to the confirmation
    EXPECT_EQ(Focused(), "Yes");
    Give(d.back);
    EXPECT_FALSE(Shown("Canvas/PauseScreen/MainMenuWarning"));
    EXPECT_TRUE(PlayPause::paused) << "back from the confirmation keeps the pause";
    Give(d.down);  // the focus comes back to the top button
    EXPECT_EQ(Focused(), "Resume");
    Give(d.down);
    Give(d.down);
    EXPECT_EQ(Focused(), "Sound");
    Give(d.press);
    EXPECT_EQ(engine::AudioListener::volume(runner.scene()), 0);
    Give(d.press);
    EXPECT_EQ(engine::AudioListener::volume(runner.scene()), 1);
    Give(d.up);
    Give(d.up);
    EXPECT_EQ(Focused(), "Resume");
    Give(d.press);
    EXPECT_FALSE(PlayPause::paused);
    runner.Frames(1);
    EXPECT_EQ(runner.scene().time().timeScale, 1);
}

TEST_P(PauseKeys, YesOnTheConfirmationLeavesForTheTitle) {
    const Device& d = GetParam();
    Give(d.pause);
    Give(d.down);
    Give(d.down);
    Give(d.press);
    Give(d.down);
    ASSERT_EQ(Focused(), "Yes");
    Give(d.press);
    runner.Frames(2);
    EXPECT_EQ(runner.engine().activeSceneName(), "Entry");
}

TEST_P(PauseKeys, BackResumesFromThePauseScreen) {
    const Device& d = GetParam();
    Give(d.pause);
    Give(d.back);
    EXPECT_FALSE(PlayPause::paused);
}

TEST_P(PauseKeys, PlayingKeysDoNotMoveAFocusOnTheHudsTouchButtons) {
    const Device& d = GetParam();
    Give(d.down);
    Give(d.press);
    EXPECT_FALSE(runner.scene().System<engine::UiSystem>()->navigator().visible());
    EXPECT_EQ(Focused(), "nothing");
}

INSTANTIATE_TEST_SUITE_P(Devices, PauseKeys, ::testing::Values(kKeyboard, kPad),
                         [](const auto& info) { return std::string(info.param.name); });

/// Relative luminance of an 0xAABBGGRR pixel, and the contrast ratio of two luminances.
double Luminance(uint32_t p) {
    auto lin = [](uint32_t c) {
        double v = double(c & 0xff) / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(p) + 0.7152 * lin(p >> 8) + 0.0722 * lin(p >> 16);
}
double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct PauseFocusLook : LevelTest {};

// Each button of the pause screen and of its confirmation, focused and drawn: the ring of the
// focus frame that stands out more from the button's own edge pixels does so by 3 : 1 or more.
TEST_F(PauseFocusLook, TheFocusFrameStandsOutFromEveryButtonItMarks) {
    Open();
    input().Tap(Key::Escape);
    runner.Frames(1);
    auto* ui = runner.scene().System<engine::UiSystem>();
    const char* buttons[] = {"Canvas/PauseScreen/Resume",
                             "Canvas/PauseScreen/MainMenu",
                             "Canvas/PauseScreen/Sound",
                             "Canvas/PauseScreen/Controls",
                             "Canvas/PauseScreen/MainMenuWarning/Yes",
                             "Canvas/PauseScreen/MainMenuWarning/No"};
    for (const char* path : buttons) {
        if (std::string(path).find("Warning") != std::string::npos &&
            !Shown("Canvas/PauseScreen/MainMenuWarning")) {
            Tap("Canvas/PauseScreen/MainMenu");
        }
        auto* selectable = Object(path).GetComponent<engine::Selectable>();
        ASSERT_NE(selectable, nullptr) << path;
        ui->navigator().Focus(selectable);
        input().Tap(Key::Down);  // shows the focus; a tap had hidden it
        runner.Frames(1);
        if (ui->navigator().focused() != selectable) {
            ui->navigator().Focus(selectable);
            runner.Frames(1);
        }
        ASSERT_TRUE(ui->navigator().visible());
        engine::SoftwareRasterizer picture;
        picture.Render(runner.scene().System<engine::RenderSystem>()->drawList());
        auto frame = ui->FrameOf(Object(path));
        ASSERT_TRUE(frame);
        engine::Vector2 lo = frame->ScreenMin(), hi = frame->ScreenMax();
        int h = picture.height();
        // The button's own pixels along its edge, one pixel in.
        double sum = 0;
        int n = 0;
        for (int x = int(lo.x) + 1; x < int(hi.x) - 1; ++x)
            for (int y : {int(lo.y) + 1, int(hi.y) - 2}) {
                sum += Luminance(picture.Pixel(x, h - 1 - y));
                ++n;
            }
        double button = sum / n;
        int w = int(std::round(engine::FocusNavigator::kFrameWidth * std::fabs(frame->scale.y)));
        int midY = h - 1 - int((lo.y + hi.y) / 2);
        double inner = Luminance(picture.Pixel(int(lo.x) - 1, midY));
        double outer = Luminance(picture.Pixel(int(lo.x) - w - 1, midY));
        double best = std::max(Contrast(inner, button), Contrast(outer, button));
        EXPECT_GE(best, 3.0) << path << ": inner " << Contrast(inner, button) << ", outer "
                             << Contrast(outer, button);
    }
}

// On the real first level: Space presses "resume" on the pause screen, and the hero standing
// on the ground does not jump with it.
struct ResumeBySpace : testing_support::HeroLevelTest {
    ResumeBySpace() : HeroLevelTest("assets") {}
};

TEST_F(ResumeBySpace, TheKeyThatResumesIsNotAJump) {
    LoadLevel("1-1", 90);
    float y = hero->transform().position().y;
    keys().Tap(Key::Escape);
    Frames(1);
    ASSERT_TRUE(PlayPause::paused);
    keys().Tap(Key::Down);
    Frames(1);
    keys().Tap(Key::Space);
    Frames(1);
    ASSERT_FALSE(PlayPause::paused);
    Frames(20);
    EXPECT_NEAR(hero->transform().position().y, y, 0.02f);
    keys().Tap(Key::Space);  // and the next Space jumps again
    Frames(10);
    EXPECT_GT(hero->transform().position().y, y + 0.1f);
}

}  // namespace
