// Keys, axes, pointer, touches and app events as behaviours read them during a frame.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "tests/support/SceneRunner.h"

namespace {

using engine::AppEvent;
using engine::Input;
using engine::Key;
using engine::KeySource;

// Plays key, stick, pointer, touch and app events into the input device and checks what the
// scene's Input reports after a frame has run. Changes made on the device wait there until the
// next frame takes them, so a test sets up the device, calls runner.Frames and only then reads. A
// small component also records the keys and the horizontal axis in its own Update, which shows
// that game code sees the same state as the test. The last tests need no scene: they check key
// names and a bare device.
std::filesystem::path Fixtures() {
    return testing_support::SourceDir() / "tests" / "fixtures" / "render";
}

// A behaviour that records what it reads in its Update, as game code does.
struct Reader : engine::Component {
    // Each Update adds one entry, so index 0 is the first frame after the reader was created and
    // the lengths match the frames run.
    std::vector<bool> spaceDown, spaceHeld, spaceUp;
    std::vector<float> horizontal;
    void Update() override {
        Input& in = *scene().System<Input>();
        spaceDown.push_back(in.GetKeyDown(Key::Space));
        spaceHeld.push_back(in.GetKey(Key::Space));
        spaceUp.push_back(in.GetKeyUp(Key::Space));
        horizontal.push_back(in.GetAxisRaw("Horizontal"));
    }
};

class InputTest : public ::testing::Test {
protected:
    // The order matters: the Input and the reader both belong to the loaded scene, so they can
    // only be fetched or created after Load.
    void SetUp() override {
        ASSERT_TRUE(runner.Load("Empty"));
        input = runner.scene().System<Input>();
        ASSERT_NE(input, nullptr);
        reader = &runner.scene().CreateObject("Reader").AddComponent<Reader>();
    }
    engine::InputDevice& device() { return input->device(); }

    testing_support::SceneRunner runner{Fixtures()};
    // Borrowed from the scene that SetUp loaded. After another Load, ask runner.scene() for its
    // Input again instead of using this pointer.
    Input* input = nullptr;
    Reader* reader = nullptr;
};

TEST_F(InputTest, AxesAreMinusOneZeroOrPlusOneAndBothDirectionsCancel) {
    struct Case {
        std::initializer_list<Key> held;
        float horizontal, vertical;
    };
    // Keys are counted by direction, not by number: Left with A gives -1, not -2, while Left with
    // D gives 0 even though they come from different key pairs.
    const Case cases[] = {
        {{}, 0, 0},
        {{Key::Left}, -1, 0},
        {{Key::A}, -1, 0},
        {{Key::Right}, 1, 0},
        {{Key::D}, 1, 0},
        {{Key::Left, Key::Right}, 0, 0},
        {{Key::A, Key::D}, 0, 0},
        {{Key::Left, Key::D}, 0, 0},
        {{Key::Left, Key::A}, -1, 0},
        {{Key::Up}, 0, 1},
        {{Key::W}, 0, 1},
        {{Key::Down}, 0, -1},
        {{Key::S}, 0, -1},
        {{Key::Up, Key::S}, 0, 0},
        {{Key::Left, Key::Up}, -1, 1},
        {{Key::Space, Key::F}, 0, 0},
    };
    for (const Case& c : cases) {
        for (Key k : c.held) device().KeyDown(k);
        runner.Frames(1);
        std::string what;
        for (Key k : c.held) what += std::string(engine::KeyName(k)) + " ";
        EXPECT_EQ(input->GetAxisRaw("Horizontal"), c.horizontal) << what;
        EXPECT_EQ(input->GetAxisRaw("Vertical"), c.vertical) << what;
        // The reader ran inside the frame, so its last entry must agree with what the test reads
        // afterwards.
        EXPECT_EQ(reader->horizontal.back(), c.horizontal) << what << "(as read in Update)";
        // Letting go and running a frame clears the keys, so no case inherits a held key from the
        // one before.
        for (Key k : c.held) device().KeyUp(k);
        runner.Frames(1);
        EXPECT_EQ(input->GetAxisRaw("Horizontal"), 0) << what << "released";
    }
}

TEST_F(InputTest, AKeyPressedAndReleasedBetweenFramesReadsAsPressedForOneFrame) {
    // Both edges fall before the first frame, so that frame reports down and up together while the
    // key already counts as not held. The second frame shows that the edges last for one frame
    // only.
    device().Tap(Key::Space);
    runner.Frames(2);
    EXPECT_EQ(reader->spaceDown, (std::vector<bool>{true, false}));
    EXPECT_EQ(reader->spaceHeld, (std::vector<bool>{false, false}));
    EXPECT_EQ(reader->spaceUp, (std::vector<bool>{true, false}));
}

// Three frames held and two released give five entries: down only in the first, held in the first
// three, up only in the fourth.
TEST_F(InputTest, AHeldKeyIsDownOnceHeldThroughAndUpOnce) {
    device().KeyDown(Key::Space);
    runner.Frames(3);
    device().KeyUp(Key::Space);
    runner.Frames(2);
    EXPECT_EQ(reader->spaceDown, (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(reader->spaceHeld, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(reader->spaceUp, (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(InputTest, TheFrameSeesOneStateThroughoutEvenWhenKeysChangeMeanwhile) {
    runner.Frames(1);
    // The read just below still gives false, because the device's change hasn't been taken into a
    // frame yet.
    device().KeyDown(Key::F);  // between frames, after this frame's Input phase has passed
    EXPECT_FALSE(input->GetKey(Key::F));
    runner.Frames(1);
    EXPECT_TRUE(input->GetKey(Key::F));
}

TEST_F(InputTest, TheKeyboardAndAPadHoldingTheSameKeyMakeOnePress) {
    device().KeyDown(Key::Space);
    runner.Frames(1);
    // The pad presses and releases within one frame while the keyboard holds the key. Key state is
    // kept per source, so this causes neither a second press nor a release.
    device().SetKey(Key::Space, true, KeySource::GamepadButton);
    device().SetKey(Key::Space, false, KeySource::GamepadButton);
    runner.Frames(1);
    EXPECT_EQ(reader->spaceDown, (std::vector<bool>{true, false}));
    EXPECT_EQ(reader->spaceHeld, (std::vector<bool>{true, true})) << "the keyboard still holds it";
    // With the last source gone, the key is finally let go.
    device().KeyUp(Key::Space);
    runner.Frames(1);
    EXPECT_FALSE(input->GetKey(Key::Space));
}

TEST_F(InputTest, ThePadsStickHoldsTheArrowsWithSomeSlack) {
    struct Step {
        engine::Vector2 stick;
        float horizontal, vertical;
    };
    // The steps build on each other and must stay in this order: 0.4 reads as 1 only because 0.6
    // came before it. Without that gap between pressing and releasing, a thumb resting near the
    // threshold would make the key flicker.
    const Step steps[] = {
        {{0.3f, 0}, 0, 0},                          // a resting thumb
        {{0.6f, 0}, 1, 0},                          // past half way
        {{0.4f, 0}, 1, 0},                          // eased back, but not under a third
        {{0.2f, 0}, 0, 0}, {{-0.9f, 0.8f}, -1, 1},  // up and to the left (y up)
        {{0, -1}, 0, -1},
    };
    for (const Step& s : steps) {
        device().SetStick(s.stick);
        runner.Frames(1);
        EXPECT_EQ(input->GetAxisRaw("Horizontal"), s.horizontal) << s.stick.x << ", " << s.stick.y;
        EXPECT_EQ(input->GetAxisRaw("Vertical"), s.vertical) << s.stick.x << ", " << s.stick.y;
    }
}

// In the first frame Right from the pad and Left from the keyboard cancel out. Once the pad's keys
// are released only Left remains, so the axis reads -1, and Space reports an ordinary key-up.
TEST_F(InputTest, LettingGoOfASourceReleasesOnlyItsKeys) {
    device().SetKey(Key::Right, true, KeySource::GamepadButton);
    device().KeyDown(Key::Left);
    device().SetKey(Key::Space, true, KeySource::GamepadButton);
    runner.Frames(1);
    device().ReleaseAll(KeySource::GamepadButton);  // the pad was unplugged
    runner.Frames(1);
    EXPECT_TRUE(input->GetKeyUp(Key::Space));
    EXPECT_EQ(input->GetAxisRaw("Horizontal"), -1);
    EXPECT_TRUE(input->GetKey(Key::Left));
}

TEST_F(InputTest, ThePointerReportsItsPositionAndButtons) {
    device().SetPointer({12.5f, 3});
    device().SetPointerButton(0, true);
    runner.Frames(1);
    EXPECT_EQ(input->pointerPosition(), engine::Vector2(12.5f, 3));
    EXPECT_TRUE(input->GetPointerButtonDown(0));
    EXPECT_TRUE(input->GetPointerButton(0));
    EXPECT_FALSE(input->GetPointerButton(1));
    device().SetPointerButton(0, false);
    device().SetPointerButton(1, true);
    // As with keys, a press and release before the same frame leave both edges visible, so a fast
    // click isn't lost.
    device().SetPointerButton(1, false);  // a click between two frames
    runner.Frames(1);
    EXPECT_TRUE(input->GetPointerButtonUp(0));
    EXPECT_FALSE(input->GetPointerButton(0));
    EXPECT_TRUE(input->GetPointerButtonDown(1));
    EXPECT_TRUE(input->GetPointerButtonUp(1));
    // Asking about a button the test never pressed is allowed and reads as not held.
    EXPECT_FALSE(input->GetPointerButton(7));
}

TEST_F(InputTest, TouchesBeginStandMoveAndEndOnce) {
    using Phase = engine::Touch::Phase;
    device().TouchDown(1, {5, 5});
    device().TouchDown(2, {20, 8});
    runner.Frames(1);
    ASSERT_EQ(input->touches().size(), 2u);
    EXPECT_EQ(input->touches()[0].phase, Phase::Began);
    // No touch event arrives before this frame, so the finger goes from Began to Stationary by
    // itself.
    runner.Frames(1);
    EXPECT_EQ(input->touches()[0].phase, Phase::Stationary);
    device().TouchMove(1, {6, 5});
    device().TouchUp(2, {20, 8});
    runner.Frames(1);
    // A lifted finger stays in the list for the frame in which it ends, so that behaviours can see
    // the end. It is gone one frame later.
    ASSERT_EQ(input->touches().size(), 2u);
    EXPECT_EQ(input->touches()[0].phase, Phase::Moved);
    EXPECT_EQ(input->touches()[0].position, engine::Vector2(6, 5));
    EXPECT_EQ(input->touches()[1].phase, Phase::Ended);
    runner.Frames(1);
    ASSERT_EQ(input->touches().size(), 1u);
    EXPECT_EQ(input->touches()[0].id, 1);
    device().TouchDown(3, {1, 1});
    // Began and Ended fall into one frame, and the list shows only the final phase. Code that
    // waits for Began alone would miss such a tap.
    device().TouchUp(3, {1, 1});  // a tap between two frames
    runner.Frames(1);
    ASSERT_EQ(input->touches().size(), 2u);
    EXPECT_EQ(input->touches()[1].phase, Phase::Ended);
}

// Key and button states merge what happened between two frames, while this list keeps each step,
// so a whole click can be replayed in order.
TEST_F(InputTest, PointerChangesComeInTheOrderTheyHappened) {
    using T = engine::PointerChange::Type;
    constexpr int64_t kMouse = engine::PointerChange::kMouse;
    device().SetPointer({3, 4});
    // A button change carries no position of its own, so the Down and Up below are expected at the
    // last pointer position, (3, 4).
    device().SetPointerButton(0, true);
    device().SetPointerButton(0, false);  // a click between two frames
    device().TouchDown(7, {10, 2});
    device().TouchMove(7, {11, 2});
    runner.Frames(1);
    struct Want {
        T type;
        int64_t id;
        engine::Vector2 at;
    };
    const Want want[] = {{T::Move, kMouse, {3, 4}},
                         {T::Down, kMouse, {3, 4}},
                         {T::Up, kMouse, {3, 4}},
                         {T::Down, 7, {10, 2}},
                         {T::Move, 7, {11, 2}}};
    const auto& got = input->pointerChanges();
    // Stops here on a different count, since the loop indexes the expected table by the size of
    // the received list.
    ASSERT_EQ(got.size(), std::size(want));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].type, want[i].type) << i;
        EXPECT_EQ(got[i].pointerId, want[i].id) << i;
        EXPECT_EQ(got[i].position, want[i].at) << i;
    }
    runner.Frames(1);
    EXPECT_TRUE(input->pointerChanges().empty()) << "each change is handed out once";
}

// Finger 4 lands first and drives the pointer and button 0 until it lifts. Finger 5 is down
// throughout, yet neither moves the pointer to (30, 9) nor keeps the button held once finger 4 is
// gone.
TEST_F(InputTest, TheFirstFingerMovesThePointerAndHoldsItsButton) {
    device().TouchDown(4, {10, 2});
    device().TouchDown(5, {30, 9});  // a second finger leaves the pointer alone
    runner.Frames(1);
    EXPECT_EQ(input->pointerPosition(), engine::Vector2(10, 2));
    EXPECT_TRUE(input->GetPointerButtonDown(0));
    device().TouchMove(4, {12, 3});
    runner.Frames(1);
    EXPECT_EQ(input->pointerPosition(), engine::Vector2(12, 3));
    EXPECT_TRUE(input->GetPointerButton(0));
    device().TouchUp(4, {12, 3});
    runner.Frames(1);
    EXPECT_TRUE(input->GetPointerButtonUp(0));
    EXPECT_FALSE(input->GetPointerButton(0));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEveryPointerWithoutAClick) {
    device().SetPointerButton(0, true);
    device().TouchDown(9, {1, 1});
    runner.Frames(1);
    // One cancel covers the mouse button and the finger alike, which is why the last change
    // carries kAll instead of a single pointer's id.
    device().CancelPointers();
    runner.Frames(1);
    ASSERT_FALSE(input->pointerChanges().empty());
    EXPECT_EQ(input->pointerChanges().back().type, engine::PointerChange::Type::Cancel);
    EXPECT_EQ(input->pointerChanges().back().pointerId, engine::PointerChange::kAll);
    EXPECT_FALSE(input->GetPointerButton(0));
    // The cancelled finger is still listed for this frame, as Ended, just as a lifted one would
    // be.
    ASSERT_EQ(input->touches().size(), 1u);
    EXPECT_EQ(input->touches()[0].phase, engine::Touch::Phase::Ended);
}

// A behaviour that hears the app's focus and background events.
struct Listener : engine::Component, engine::AppEventListener {
    std::vector<std::string> heard;
    // Registered only while enabled. Input is handed a reference to this component, so each
    // AddListener needs its RemoveListener in OnDisable.
    void OnEnable() override { scene().System<Input>()->AddListener(*this); }
    void OnDisable() override { scene().System<Input>()->RemoveListener(*this); }
    void OnApplicationFocus(bool has) override { heard.push_back(has ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "background" : "foreground"); }
};

TEST_F(InputTest, FocusAndBackgroundReachListenersInOrderInTheInputPhase) {
    auto& listener = runner.scene().CreateObject("Listener").AddComponent<Listener>();
    device().Post(AppEvent::FocusLost);
    device().Post(AppEvent::EnteredBackground);
    EXPECT_TRUE(listener.heard.empty()) << "events wait for the next frame";
    runner.Frames(1);
    // Both events were posted before one frame and arrive in that frame, in the order they were
    // posted.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"blur", "background"}));
    EXPECT_FALSE(input->focused());
    EXPECT_TRUE(input->inBackground());
    device().Post(AppEvent::EnteredForeground);
    device().Post(AppEvent::FocusGained);
    runner.Frames(1);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"blur", "background", "foreground", "focus"}));
    EXPECT_TRUE(input->focused());
    // Disabling runs OnDisable, which removes the listener before the next event is handed out, so
    // the count stays at four.
    listener.SetEnabled(false);
    device().Post(AppEvent::FocusLost);
    runner.Frames(1);
    EXPECT_EQ(listener.heard.size(), 4u) << "a listener that left hears nothing";
}

TEST_F(InputTest, HeldKeysSurviveASceneLoad) {
    device().KeyDown(Key::D);
    runner.Frames(1);
    // Replaces the scene while D is down. The key state has to outlive the old scene's Input, or a
    // player running through a level change would stop.
    ASSERT_TRUE(runner.Load("Empty"));
    runner.Frames(1);
    EXPECT_EQ(runner.scene().System<Input>()->GetAxisRaw("Horizontal"), 1);
    // D was already held before the load, so the new scene sees it as held but not as newly
    // pressed.
    EXPECT_FALSE(runner.scene().System<Input>()->GetKeyDown(Key::D));
}

TEST_F(InputTest, AnUnknownAxisReadsZeroAndIsReportedOnce) {
    runner.Frames(1);
    // Reading an unknown axis gives a plain zero each time, but the three reads must leave one
    // line in the log, or a read in every Update would flood it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(input->GetAxisRaw("Horizontl"), 0);
    int reports = 0;
    for (const auto& line : runner.engine().log().Lines())
        if (line.text.find("\"Horizontl\"") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

TEST(KeyNames, NamesReadBackAsTheirKeys) {
    struct Case {
        const char* name;
        Key key;
    };
    // Letter case doesn't matter in a name, and an unknown or empty name gives Key::None.
    const Case cases[] = {{"Space", Key::Space}, {"space", Key::Space}, {"A", Key::A},
                          {"f", Key::F},         {"Left", Key::Left},   {"F11", Key::F11},
                          {"0", Key::Num0},      {"Jump", Key::None},   {"", Key::None}};
    for (const Case& c : cases) EXPECT_EQ(engine::KeyFromName(c.name), c.key) << c.name;
    // The round trip also proves that names are unique: if two keys shared one, it could read back
    // as only one of them.
    for (int k = 1; k < engine::kKeyCount; ++k)
        EXPECT_EQ(engine::KeyFromName(engine::KeyName(Key(k))), Key(k)) << k;
}

}  // namespace

namespace {

TEST(InputDevicePeek, ShowsWhatTheNextFrameTakesWithoutTakingIt) {
    engine::InputDevice device;
    device.Tap(Key::F);
    device.KeyDown(Key::Right);
    device.TouchDown(3, {10, 20});
    // Two peeks and then a latch of the same device must agree. If peeking used anything up, the
    // second peek or the latch would come out poorer than the first.
    engine::InputDevice::Frame peeked, again, latched;
    device.Peek(peeked);
    device.Peek(again);
    device.Latch(latched);
    for (const auto* f : {&again, &latched}) {
        EXPECT_EQ(f->pressed, peeked.pressed);
        EXPECT_EQ(f->released, peeked.released);
        EXPECT_EQ(f->held, peeked.held);
        // For pointer changes and touches only the counts are compared, not their contents.
        EXPECT_EQ(f->pointerChanges.size(), peeked.pointerChanges.size());
        EXPECT_EQ(f->touches.size(), peeked.touches.size());
    }
    EXPECT_TRUE(peeked.pressed[size_t(Key::F)]);
    EXPECT_TRUE(peeked.released[size_t(Key::F)]);
    // After the latch, F's edges from the tap and the pointer changes are used up, while Right
    // stays held because nothing released it.
    device.Peek(peeked);
    EXPECT_FALSE(peeked.pressed[size_t(Key::F)]) << "the latch took the edges";
    EXPECT_TRUE(peeked.held[size_t(Key::Right)]);
    EXPECT_TRUE(peeked.pointerChanges.empty());
}

}  // namespace
