// Touch and mouse pointers reaching buttons: each finger its own pointer, presses and
// releases taken from the event queue in order, cancelled touches released, hidden
// buttons left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/ObjectDesc.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/Journal.h"
#include "tests/support/SceneRunner.h"

using testing_support::SceneRunner;
using ui_tests::Journal;
using Lines = std::vector<std::string>;

namespace {

// Centres of the fixture's buttons on the 480x270 screen (the default touch layout).
constexpr engine::Vector2 kLeft{60, 60}, kRight{180, 60}, kJump{300, 60}, kShoot{420, 60};
constexpr engine::Vector2 kHidden{140, 230}, kSwitched{240, 230}, kLocked{340, 230};
// A point over no button. Presses are dragged here, or begun here, to show what a button does once
// the pointer is off it.
constexpr engine::Vector2 kNowhere{240, 140};

// Each test gets its own runner and a freshly loaded "Touch" scene, so held pointers, button
// states and added listeners don't carry over. The record in Journal is static and does outlive a
// test; it is emptied by the Register call in SetUp.
struct ButtonTest : ::testing::Test {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/ui"};
    void SetUp() override {
        // Must come before Load: the scene binds its button events to Journal methods by name, and
        // a name that isn't registered makes the scene fail to read. If the load fails, the ASSERT
        // ends SetUp and the test body is not run.
        Journal::Register(runner.engine().registry());
        ASSERT_TRUE(runner.Load("Touch"));
        runner.Frames(1);
    }
    // Dereferences the system of the loaded scene, so it is usable only after SetUp has loaded
    // one. Pointers() goes through it and hands back the queue that the next frame consumes.
    engine::UiSystem& Ui() { return *runner.scene().System<engine::UiSystem>(); }
    engine::PointerQueue& Pointers() { return Ui().pointers(); }
};

// A frame runs after each step, so the router has to remember between frames which button belongs
// to which pointer id. The release of pointer 2 must clear its own entry and leave pointer 1
// alone.
TEST_F(ButtonTest, TwoFingersOnTwoButtonsGiveIndependentPressesAndReleases) {
    Pointers().Down(1, kRight);  // holding "right"...
    runner.Frames(1);
    Pointers().Down(2, kJump);  // ...while another finger taps "jump"
    runner.Frames(1);
    Pointers().Up(2, kJump);
    runner.Frames(1);
    EXPECT_EQ(Journal::lines, (Lines{"press Right", "press Jump", "release Jump", "click Jump"}));
    EXPECT_EQ(Ui().router().PressedBy(1), runner.Find("Canvas/Right"))
        << "the first finger still holds its button";

    // The finger slides from 180,60 to 184,62, which is still over "Right". A small slip inside
    // the button must not cost the click, so both "release" and "click" are expected.
    Pointers().Move(1, kRight + engine::Vector2{4, 2});
    Pointers().Up(1, kRight + engine::Vector2{4, 2});
    runner.Frames(1);
    EXPECT_EQ(Journal::lines, (Lines{"press Right", "press Jump", "release Jump", "click Jump",
                                     "release Right", "click Right"}));
    EXPECT_EQ(Ui().router().pressedCount(), 0);
}

// The whole sequence of a case is queued before a single frame runs. Comparing only the pointer's
// state at the start and end of the frame would miss a tap completely, since it is up both times;
// the events have to be replayed one by one. "Two taps of one finger" must therefore give six
// lines, not three.
TEST_F(ButtonTest, PressesAndReleasesWithinOneFrameArriveInTheirOrder) {
    const struct {
        const char* name;
        std::vector<engine::PointerEvent> events;
        Lines expected;
    } cases[] = {
        {"a tap",
         {{engine::PointerEvent::Type::Down, 7, kJump}, {engine::PointerEvent::Type::Up, 7, kJump}},
         {"press Jump", "release Jump", "click Jump"}},
        {"two taps of one finger",
         {{engine::PointerEvent::Type::Down, 7, kShoot},
          {engine::PointerEvent::Type::Up, 7, kShoot},
          {engine::PointerEvent::Type::Down, 7, kShoot},
          {engine::PointerEvent::Type::Up, 7, kShoot}},
         {"press Shoot", "release Shoot", "click Shoot", "press Shoot", "release Shoot", "click Shoot"}},
        {"a mouse click",
         {{engine::PointerEvent::Type::Move, engine::PointerEvent::kMouse, kLeft},
          {engine::PointerEvent::Type::Down, engine::PointerEvent::kMouse, kLeft},
          {engine::PointerEvent::Type::Up, engine::PointerEvent::kMouse, kLeft}},
         {"press Left", "release Left", "click Left"}},
        {"two fingers crossing",
         {{engine::PointerEvent::Type::Down, 1, kLeft},
          {engine::PointerEvent::Type::Down, 2, kShoot},
          {engine::PointerEvent::Type::Up, 1, kLeft},
          {engine::PointerEvent::Type::Up, 2, kShoot}},
         {"press Left", "press Shoot", "release Left", "click Left", "release Shoot", "click Shoot"}},
    };
    for (const auto& c : cases) {
        // The cases share one scene and one static record, so the lines of the case before have to
        // go first.
        Journal::lines.clear();
        for (const auto& e : c.events) Pointers().Push(e);
        runner.Frames(1);
        EXPECT_EQ(Journal::lines, c.expected) << c.name;
        // Also guards the next case, which reuses the scene and would otherwise begin with a
        // button still held.
        EXPECT_EQ(Ui().router().pressedCount(), 0) << c.name;
    }
}

// Goes in one step further out than the other tests: touches are given to the input device and
// must reach the buttons without the test touching the pointer queue.
TEST_F(ButtonTest, TheWindowsFingersReachTheButtonsThroughTheInputDevice) {
    engine::InputDevice& device = runner.scene().System<engine::Input>()->device();
    device.TouchDown(11, kRight);
    device.TouchDown(12, kJump);
    device.TouchUp(12, kJump);
    runner.Frames(1);
    // Finger 12 is already up and gets nothing more. Finger 11 is still down on "Right", so the
    // cancel owes it a release, but no click, because the touch was not completed.
    device.CancelPointers();  // the window lost the focus
    runner.Frames(1);
    EXPECT_EQ(Journal::lines,
              (Lines{"press Right", "press Jump", "release Jump", "click Jump", "release Right"}));
}

// Both ways of cancelling must give the same result: one release per held button, in the order in
// which they were pressed, and nothing left held. The second case reuses fingers 3 and 4, which
// works only if the first case let go of them.
TEST_F(ButtonTest, ACancelledTouchReleasesItsButtonWithoutAClick) {
    const struct {
        const char* name;
        bool all;
    } cases[] = {{"one finger cancelled", false}, {"every pointer cancelled (focus lost)", true}};
    for (const auto& c : cases) {
        Journal::lines.clear();
        Pointers().Down(3, kRight);
        Pointers().Down(4, kJump);
        // The presses are delivered in a frame of their own, so the cancel meets buttons that are
        // already held.
        runner.Frames(1);
        if (c.all) {
            Pointers().CancelAll();
        } else {
            Pointers().Cancel(3);
            Pointers().Cancel(4);
        }
        runner.Frames(1);
        EXPECT_EQ(Journal::lines, (Lines{"press Right", "press Jump", "release Right", "release Jump"}))
            << c.name;
        EXPECT_EQ(Ui().router().pressedCount(), 0) << c.name << ": no button stays held";
    }
}

// A press ties the pointer to its button until the pointer goes up, wherever that happens. The
// release goes to the button that was pressed; the click further needs the pointer to be over that
// button at the end.
TEST_F(ButtonTest, APressThatLeavesTheButtonStillGetsItsReleaseButNoClick) {
    Pointers().Down(5, kRight);
    Pointers().Move(5, kNowhere);
    runner.Frames(1);
    Pointers().Up(5, kNowhere);
    runner.Frames(1);
    EXPECT_EQ(Journal::lines, (Lines{"press Right", "release Right"}));

    Journal::lines.clear();
    Pointers().Down(5, kRight);
    // No Move comes before this Up, so the position carried by the Up itself must decide that the
    // pointer is no longer over "Right". "Left" hears nothing, as it never had the press.
    Pointers().Up(5, kLeft);  // let go over another button: neither click
    runner.Frames(1);
    EXPECT_EQ(Journal::lines, (Lines{"press Right", "release Right"}));
}

TEST_F(ButtonTest, AHiddenSwitchedOffOrLockedButtonIgnoresPresses) {
    // A touch and a mouse click are queued at each of the three points, 15 events in all, and one
    // frame handles them. The handlers of these buttons write "other", so a press that gets
    // through is seen in the record and not silently lost.
    for (engine::Vector2 at : {kHidden, kSwitched, kLocked}) {
        Pointers().Down(9, at);
        Pointers().Up(9, at);
        Pointers().Move(engine::PointerEvent::kMouse, at);
        Pointers().Down(engine::PointerEvent::kMouse, at);
        Pointers().Up(engine::PointerEvent::kMouse, at);
    }
    runner.Frames(1);
    // The streamed message is evaluated only when the expectation fails, which is when there is at
    // least one line. That is why front() is never called on an empty list here.
    EXPECT_TRUE(Journal::lines.empty()) << Journal::lines.front();
}

// A hidden button is treated differently from a locked one: it doesn't get the release for a press
// it has already heard. The pointer must still be let go, or the tap after it is shown again would
// not work.
TEST_F(ButtonTest, AButtonHiddenWhileHeldHearsNothingMoreAndComesBackUnpressed) {
    engine::GameObject& jump = *runner.Find("Canvas/Jump");
    Pointers().Down(1, kJump);
    runner.Frames(1);
    jump.SetActive(false);
    Pointers().Up(1, kJump);
    runner.Frames(1);
    EXPECT_EQ(Journal::lines, (Lines{"press Jump"}));
    jump.SetActive(true);
    // Checked right after SetActive, with no frame in between, so the held state must already be
    // gone at this point. Selected ranks below Pressed and stays with the button pressed last.
    EXPECT_EQ(jump.GetComponent<engine::Button>()->state(), engine::Selectable::State::Selected)
        << "the last one pressed, no longer held";

    Journal::lines.clear();
    Pointers().Down(1, kJump);
    Pointers().Up(1, kJump);
    runner.Frames(1);
    EXPECT_EQ(Journal::lines, (Lines{"press Jump", "release Jump", "click Jump"}))
        << "and works again when shown";
}

TEST_F(ButtonTest, AButtonLockedWhileHeldStillGetsTheReleaseItOwes) {
    auto& jump = *runner.Find("Canvas/Jump")->GetComponent<engine::Button>();
    Pointers().Down(1, kJump);
    runner.Frames(1);
    // Locked after the press was delivered and before the release is queued. The handler that
    // heard "press" must hear "release" too, so that whatever it started can be stopped; only the
    // click is withheld.
    jump.interactable = false;
    Pointers().Up(1, kJump);
    runner.Frames(1);
    EXPECT_EQ(Journal::lines, (Lines{"press Jump", "release Jump"})) << "no click once locked";
}

TEST_F(ButtonTest, HandlersAddedInCodeRunAfterThoseBoundInTheScene) {
    auto& jump = *runner.Find("Canvas/Jump")->GetComponent<engine::Button>();
    // The lambda needs no capture because the record is static. The scene's own handler was bound
    // at loading, so "press Jump" has to stand before the line written here.
    jump.onPress.AddListener([] { Journal::lines.push_back("code press"); });
    Pointers().Down(1, kJump);
    runner.Frames(1);
    EXPECT_EQ(Journal::lines, (Lines{"press Jump", "code press"}));
}

// Walks one button through its states in the order Normal, Highlighted, Pressed, Selected, Normal,
// Disabled. A frame runs before each check after the first, so that the queued events are handled
// and the tint is brought up to date.
TEST_F(ButtonTest, TheButtonShowsItsStateOnItsImage) {
    auto& jump = *runner.Find("Canvas/Jump")->GetComponent<engine::Button>();
    using State = engine::Selectable::State;
    EXPECT_EQ(jump.state(), State::Normal);
    Pointers().Move(engine::PointerEvent::kMouse, kJump);
    runner.Frames(1);
    EXPECT_EQ(jump.state(), State::Highlighted);
    Pointers().Down(engine::PointerEvent::kMouse, kJump);
    runner.Frames(1);
    EXPECT_EQ(jump.state(), State::Pressed);
    EXPECT_EQ(jump.targetGraphic->tint, jump.colors.pressedColor);
    Pointers().Move(engine::PointerEvent::kMouse, kNowhere);
    runner.Frames(1);
    EXPECT_EQ(jump.state(), State::Selected) << "held but not over it, and the last pressed";
    Pointers().Up(engine::PointerEvent::kMouse, kNowhere);
    // The release alone would leave "Jump" selected. It is this new press, over no button, that
    // clears the selection; both events are handled in the same frame.
    Pointers().Down(engine::PointerEvent::kMouse, kNowhere);
    runner.Frames(1);
    EXPECT_EQ(jump.state(), State::Normal) << "pressing elsewhere takes the selection away";
    jump.interactable = false;
    runner.Frames(1);
    EXPECT_EQ(jump.state(), State::Disabled);
    EXPECT_EQ(jump.targetGraphic->tint, jump.colors.disabledColor);
}

// Only the pressed and disabled pictures are set, so the selected state after the release shows
// the fallback to the image's own sprite.
TEST_F(ButtonTest, ASpriteSwapButtonShowsThePictureOfEachState) {
    auto& assets = runner.engine().assets();
    // The sprites are left empty because the checks compare only addresses. Add takes over the
    // unique_ptr and returns the plain pointer used for comparing.
    const engine::Sprite* normal = assets.Add("test/normal", std::make_unique<engine::Sprite>());
    const engine::Sprite* pressed = assets.Add("test/pressed", std::make_unique<engine::Sprite>());
    const engine::Sprite* disabled = assets.Add("test/disabled", std::make_unique<engine::Sprite>());
    auto& jump = *runner.Find("Canvas/Jump")->GetComponent<engine::Button>();
    auto& image = *runner.Find("Canvas/Jump")->GetComponent<engine::Image>();
    image.sprite = normal;
    jump.transition = engine::Selectable::Transition::SpriteSwap;
    // The swap must be an override on top of the image: shownSprite() changes with the state while
    // the sprite field keeps the normal picture, which is needed to get back to it.
    jump.spriteState.pressedSprite = pressed;
    jump.spriteState.disabledSprite = disabled;

    Pointers().Down(1, kJump);
    runner.Frames(1);
    EXPECT_EQ(image.shownSprite(), pressed);
    EXPECT_EQ(image.sprite, normal) << "the normal picture stays the image's own";
    Pointers().Up(1, kJump);
    runner.Frames(1);
    EXPECT_EQ(image.shownSprite(), normal) << "selected has no picture of its own here: the normal one shows";
    jump.interactable = false;
    runner.Frames(1);
    EXPECT_EQ(image.shownSprite(), disabled);
}

// Uses no fixture, since these scenes are meant to be refused and none is loaded. Journal is still
// registered first, so that "BadMethod" fails on its method and not on an unknown component.
TEST(ButtonBindings, AWrongHandlerInASceneIsRefusedNamingFileObjectAndField) {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/ui"};
    Journal::Register(runner.engine().registry());
    const struct {
        const char* scene;
        const char* reason;
    } cases[] = {
        {"BadMethod", "no component of \"Journal\" has a method \"Explode\""},
        {"BadTarget", "no object \"Nobody\" in this file"},
        {"BadEvent", "unknown key \"args\""},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so no case can pass on the error text left by the one before.
        engine::SceneDesc desc;
        std::string error;
        EXPECT_FALSE(runner.engine().ReadScene(c.scene, desc, error)) << c.scene;
        // Checks the place separately from the reason. For "BadMethod" the text must contain
        // BadMethod.json, the object "Canvas/Go", its component and the field, enough to find the
        // wrong entry in the scene file.
        EXPECT_NE(error.find(std::string(c.scene) +
                             ".json: object \"Canvas/Go\": component \"Button\": field \"onClick\" (event)"),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    engine::SceneDesc desc;
    std::string error;
    // Kept out of the table because the fault is in another field: the table's check expects
    // "onClick" in the message.
    EXPECT_FALSE(runner.engine().ReadScene("BadSpriteState", desc, error));
    EXPECT_NE(error.find("field \"spriteState\" (state pictures): unknown state picture \"pressed\""),
              std::string::npos)
        << error;
}

}  // namespace
