// The keyboard and pad in menus: a focus that the arrows move, presses from Return, Space
// and the pad's A, "back" from Escape and the pad's B, sliders stepped by the arrows,
// panels that take the focus, and canvases that leave the keys alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/Journal.h"
#include "tests/support/SceneRunner.h"

using testing_support::SceneRunner;
using ui_tests::Journal;
using Lines = std::vector<std::string>;

namespace {

// Runs each test on a freshly loaded "Navigation" scene, driving it with key taps and one frame
// per tap. What a tap did is read from two places: the navigator, which tells whether the focus is
// visible and which widget has it, and Journal::lines, the shared list where the scene's widgets
// leave their events. While the focus is hidden, an arrow or press key only brings it up, so many
// tests spend a first Down on that before the keys they are about.
struct NavigationTest : ::testing::Test {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/ui"};
    void SetUp() override {
        Journal::Register(runner.engine().registry());
        ASSERT_TRUE(runner.Load("Navigation"));
        runner.Frames(1);
    }
    engine::FocusNavigator& Nav() { return runner.scene().System<engine::UiSystem>()->navigator(); }
    // The key goes down and up again before the frame runs, so the navigator has to act on a press
    // whose key is no longer held.
    void Press(engine::Key key, engine::KeySource source = engine::KeySource::Keyboard) {
        runner.input().SetKey(key, true, source);
        runner.input().SetKey(key, false, source);
        runner.Frames(1);
    }
    // A missing focus becomes a word, so a failed comparison prints it instead of the test
    // dereferencing null.
    std::string Focused() {
        engine::Selectable* s = Nav().focused();
        return s ? s->gameObject().name() : std::string("nothing");
    }
};

TEST_F(NavigationTest, TheFirstKeyShowsTheFocusTopLeftAndPressesNothing) {
    EXPECT_FALSE(Nav().visible());
    Press(engine::Key::Return);
    EXPECT_TRUE(Nav().visible());
    EXPECT_EQ(Focused(), "Left") << "the locked button above cannot take it";
    EXPECT_TRUE(Journal::lines.empty());
}

TEST_F(NavigationTest, ArrowsMoveToTheNearestWidgetThatWay) {
    // This Down only shows the focus, on Left, which is where the walk below starts.
    Press(engine::Key::Down);
    struct Step {
        engine::Key key;
        const char* to;
    };
    // One continuous walk: each step starts where the one before ended, so the order matters. Up
    // and Left from the top left widget find nothing that way and leave the focus in place.
    const Step steps[] = {
        {engine::Key::Right, "Right"}, {engine::Key::Down, "Shoot"},  {engine::Key::Left, "Jump"},
        {engine::Key::Up, "Left"},     {engine::Key::Up, "Left"},     {engine::Key::Left, "Left"},
        {engine::Key::Down, "Jump"},   {engine::Key::Down, "Slider"},
    };
    for (const auto& s : steps) {
        Press(s.key);
        EXPECT_EQ(Focused(), s.to) << engine::KeyName(s.key);
    }
    EXPECT_TRUE(Journal::lines.empty());
}

TEST_F(NavigationTest, ReturnSpaceAndThePadsAPressTheFocusedButtonAsATapWould) {
    // Without this key the Return below would be used up on showing the focus, and Left would not
    // be clicked.
    Press(engine::Key::Down);
    Press(engine::Key::Return);
    Press(engine::Key::Right);
    Press(engine::Key::Space);
    Press(engine::Key::Down);
    Press(engine::Key::GamepadA, engine::KeySource::GamepadButton);
    // Three submits give three lines each, in the order press, release, click; the moves between
    // them add none.
    EXPECT_EQ(Journal::lines,
              (Lines{"press Left", "release Left", "click Left", "press Right", "release Right",
                     "click Right", "press Shoot", "release Shoot", "click Shoot"}));
}

TEST_F(NavigationTest, AFocusedSliderStepsWithLeftAndRight) {
    auto* slider = runner.Find("Canvas/Slider")->GetComponent<engine::Slider>();
    // The first Down shows the focus on Left, the second moves to Jump and the third to Slider.
    Press(engine::Key::Down);
    Press(engine::Key::Down);
    Press(engine::Key::Down);
    ASSERT_EQ(Focused(), "Slider");
    // Left and Right change the value here instead of moving the focus. One step is 5: up to 55,
    // then twice down, through 50 to 45.
    Press(engine::Key::Right);
    EXPECT_EQ(slider->value(), 55);
    Press(engine::Key::Left);
    Press(engine::Key::Left);
    EXPECT_EQ(slider->value(), 45);
    EXPECT_EQ(Journal::lines, (Lines{"value changed", "value changed", "value changed"}));
    Press(engine::Key::Up);
    EXPECT_EQ(Focused(), "Jump") << "up and down still move the focus";
}

TEST_F(NavigationTest, EscapeAndThePadsBGoBack) {
    // Going back needs no visible focus: the very first key already counts as a cancel. F, which
    // is no menu key, adds no line.
    Press(engine::Key::Escape);
    Press(engine::Key::GamepadB, engine::KeySource::GamepadButton);
    Press(engine::Key::F);
    EXPECT_EQ(Journal::lines, (Lines{"cancel", "cancel"}));
}

TEST_F(NavigationTest, APanelOverTheMenuTakesTheFocusToItself) {
    Press(engine::Key::Down);
    Press(engine::Key::Right);
    ASSERT_EQ(Focused(), "Right");
    // The cover comes up while Right has the focus, so the focused widget gets covered without a
    // key being pressed.
    for (engine::Transform* child : runner.Find("Canvas")->transform().children())
        if (child->gameObject().name() == "Cover") child->gameObject().SetActive(true);
    runner.Frames(1);
    Press(engine::Key::Return);  // the focused button is covered: the key finds the panel's
    EXPECT_EQ(Focused(), "Panel");
    EXPECT_TRUE(Journal::lines.empty());
    Press(engine::Key::Up);
    EXPECT_EQ(Focused(), "Panel") << "nothing under the cover is reachable";
    // The focus is already on the panel, so this second Return submits, where the first one only
    // moved the focus there.
    Press(engine::Key::Return);
    EXPECT_EQ(Journal::lines, (Lines{"click Panel"}));
}

TEST_F(NavigationTest, APointerHidesTheFocusAndTheNextKeyShowsItWhereItWas) {
    Press(engine::Key::Down);
    Press(engine::Key::Right);
    auto& pointers = runner.scene().System<engine::UiSystem>()->pointers();
    // A tap of pointer 1 at a point of the screen, down and up before the frame, is enough to hide
    // the focus.
    pointers.Down(1, {5, 5});
    pointers.Up(1, {5, 5});
    runner.Frames(1);
    EXPECT_FALSE(Nav().visible());
    // Left lies to the left of Right, so a key that both showed and moved the focus would end
    // there; staying on Right proves the key was spent on showing it.
    Press(engine::Key::Left);
    EXPECT_TRUE(Nav().visible());
    EXPECT_EQ(Focused(), "Right");
}

TEST_F(NavigationTest, TheFocusIsDrawnAsAFrameAroundTheWidget) {
    // Counts the screen quads without a sprite whose red and blue are those of the frame colour.
    // Green and alpha are not compared, so a plain widget in the fixture that shares the red and
    // blue would be counted too.
    auto frameQuads = [&] {
        int n = 0;
        for (const auto& q : runner.scene().System<engine::RenderSystem>()->drawList().screen())
            if (!q.sprite && q.color.r == engine::FocusNavigator::kFrameColor.r &&
                q.color.b == engine::FocusNavigator::kFrameColor.b)
                ++n;
        return n;
    };
    runner.Frames(1);
    EXPECT_EQ(frameQuads(), 0);
    Press(engine::Key::Down);
    // The frame is made of four plain quads.
    EXPECT_EQ(frameQuads(), 4);
    // A panel laid over the focused widget hides its frame until a key finds the panel.
    for (engine::Transform* child : runner.Find("Canvas")->transform().children())
        if (child->gameObject().name() == "Cover") child->gameObject().SetActive(true);
    runner.Frames(1);
    EXPECT_EQ(frameQuads(), 0);
    Press(engine::Key::Down);
    EXPECT_EQ(frameQuads(), 4);
}

TEST_F(NavigationTest, TheMenusKeysAreTheGamesToChooseAndASuspendedNavigatorTakesNone) {
    // Assigning a list replaces the usual keys of that direction, while the lists left alone, such
    // as the one with Down, keep working.
    Nav().keys.right = {engine::Key::L};
    Nav().keys.submit = {engine::Key::K};
    Press(engine::Key::Down);
    Press(engine::Key::L);
    ASSERT_EQ(Focused(), "Right");
    Press(engine::Key::Return);
    EXPECT_TRUE(Journal::lines.empty()) << "Return is no press key now";
    Nav().suspended = true;
    Press(engine::Key::K);
    EXPECT_TRUE(Journal::lines.empty());
    Nav().suspended = false;
    // The K tapped while suspended is dropped, not kept for later: the journal holds one press,
    // release and click, all from this tap.
    Press(engine::Key::K);
    EXPECT_EQ(Journal::lines, (Lines{"press Right", "release Right", "click Right"}));
}

TEST(NavigationOffTest, ACanvasWithoutNavigationLeavesTheKeysToTheGame) {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/ui"};
    Journal::Register(runner.engine().registry());
    ASSERT_TRUE(runner.Load("Touch"));
    runner.Frames(1);
    for (engine::Key key :
         {engine::Key::Down, engine::Key::Return, engine::Key::Space, engine::Key::Escape}) {
        // Each key gets a frame of its own, so none can hide the effect of another.
        runner.input().Tap(key);
        runner.Frames(1);
    }
    EXPECT_TRUE(Journal::lines.empty());
    EXPECT_FALSE(runner.scene().System<engine::UiSystem>()->navigator().visible());
}

}  // namespace
