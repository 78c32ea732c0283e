// The first level's hint names the control in the player's hand: the key on a keyboard, the
// pad's button with a pad, "TAP" on the touch screen, by the input used last.
#include <gtest/gtest.h>

#include <functional>

#include "game/controls/BindingsSystem.h"
#include "tests/game/controls/LevelStage.h"

namespace {

using controls_tests::LevelTest;
using engine::Key;
using engine::KeySource;

// Opens the first level, feeds it one kind of input and compares the hint's text with the words
// that input should bring. A case pairs those words with a callable that drives the running level
// through the fixture's input device and runner. The callable runs after the level has started, so
// a rebinding has to reach a hint that is already there. Where two devices follow each other, a
// frame passes between them, which settles which was used last.
struct HintCase {
    const char* name;
    std::function<void(LevelTest&)> use;
    const char* hint;
};

void PadButton(LevelTest& t, Key button) {
    // Down and up go in with no frame between them, so the game meets a whole press in its next
    // frame.
    for (bool down : {true, false}) t.input().SetKey(button, down, KeySource::GamepadButton);
}

// The throw on K and the pad's right shoulder instead of F and X.
void RebindThrow(LevelTest& t) {
    auto* system = t.runner.scene().System<game::BindingsSystem>();
    // The bindings are copied into a local, two entries are changed and Set puts the whole back,
    // so the other actions keep what they had.
    game::ActionBindings b = system->bindings();
    b.BindKey(game::Action::Throw, 0, Key::K);
    b.BindPad(game::Action::Throw, Key::GamepadRightShoulder);
    system->Set(b);
}

struct InputHintTest : LevelTest, ::testing::WithParamInterface<HintCase> {};

TEST_P(InputHintTest, TheHintFollowsTheInputUsedLast) {
    Open("1-1");
    GetParam().use(*this);
    runner.Frames(2);
    std::string shown;
    // The hint blinks: read it on a frame it shows.
    for (int i = 0; i < 12 && shown.empty(); ++i) {
        // Shown comes first because TextOf records a test failure for an object that is not
        // active. If the picture stays hidden for all 12 frames, the text stays empty and the
        // comparison below fails.
        if (Shown("Canvas/Tutorial/TutImage")) shown = TextOf("Canvas/Tutorial/TutImage");
        runner.Frames(1);
    }
    EXPECT_EQ(shown, GetParam().hint);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InputHintTest,
    ::testing::Values(HintCase{"Nothing", [](LevelTest&) {}, "TAP TO THROW"},
                      HintCase{"Keyboard", [](LevelTest& t) { t.input().Tap(Key::Right); }, "F TO THROW"},
                      HintCase{"Pad", [](LevelTest& t) { PadButton(t, Key::GamepadA); }, "X TO THROW"},
                      HintCase{"PadThenItsDpad",
                               [](LevelTest& t) {
                                   PadButton(t, Key::GamepadB);
                                   t.runner.Frames(1);
                                   // The Keyboard case sends this same key and expects F, so the X
                                   // expected here comes from the key's source.
                                   t.input().SetKey(Key::Right, true, KeySource::GamepadButton);
                                   t.input().SetKey(Key::Right, false, KeySource::GamepadButton);
                               },
                               "X TO THROW"},
                      HintCase{"PadThenAKeyboardKey",
                               [](LevelTest& t) {
                                   PadButton(t, Key::GamepadA);
                                   t.runner.Frames(1);
                                   t.input().Tap(Key::W);
                               },
                               "F TO THROW"},
                      HintCase{"ReboundKeys",
                               [](LevelTest& t) {
                                   RebindThrow(t);
                                   t.input().Tap(Key::Right);
                               },
                               "K TO THROW"},
                      HintCase{"ReboundPad",
                               [](LevelTest& t) {
                                   RebindThrow(t);
                                   PadButton(t, Key::GamepadA);
                               },
                               "RB TO THROW"},
                      HintCase{"KeysThenATouch",
                               [](LevelTest& t) {
                                   t.input().Tap(Key::Right);
                                   t.runner.Frames(1);
                                   // The parent is touched rather than TutImage, since the picture
                                   // blinks out and a tap needs an active object.
                                   t.Tap("Canvas/Tutorial");
                               },
                               "TAP TO THROW"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
