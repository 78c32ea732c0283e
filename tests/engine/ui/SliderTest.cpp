// Pressing and dragging a slider sets its value: whole numbers, clamped to its range,
// each change told once; the handle and the fill follow the value.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/Journal.h"
#include "tests/support/SceneRunner.h"

using engine::Vector2;
using testing_support::SceneRunner;
using ui_tests::Journal;

namespace {

// The slider spans x 140 to 340 and y 125 to 145 on the 480x270 screen.
constexpr float kLeft = 140, kWidth = 200, kMiddleY = 135;
// Turns a fraction of the track into a screen point: 0.25 gives x 140 + 200 * 0.25 = 190.
// Fractions outside 0 to 1 are allowed and give points past the ends, as 1.4 gives x 420.
Vector2 Along(float fraction) {
    return {kLeft + kWidth * fraction, kMiddleY};
}

// Each test loads the scene afresh through its own runner, but Journal::lines is static and
// outlives the fixture, so the report counts below rely on it being empty when a test starts.
struct SliderTest : ::testing::Test {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/ui"};
    engine::Slider* slider = nullptr;
    void SetUp() override {
        Journal::Register(runner.engine().registry());
        // A fatal failure here makes gtest skip the test body, so no test runs with a null slider.
        ASSERT_TRUE(runner.Load("Slider"));
        slider = runner.Find("Canvas/Slider")->GetComponent<engine::Slider>();
        runner.Frames(1);
    }
    engine::PointerQueue& Pointers() { return runner.scene().System<engine::UiSystem>()->pointers(); }
    float HandleX() { return slider->handleRect->ScreenPosition().x; }
};

TEST_F(SliderTest, TheSceneValueIsShownByHandleAndFill) {
    EXPECT_EQ(slider->value(), 60);
    // On the range 0 to 100 the value 60 lies at x 140 + 200 * 0.6 = 260, where both the handle
    // and the fill's right edge must be.
    EXPECT_NEAR(HandleX(), Along(0.6f).x, 1e-3);
    EXPECT_NEAR(slider->fillRect->Frame()->ScreenMax().x, Along(0.6f).x, 1e-3);
    EXPECT_TRUE(Journal::lines.empty()) << "loading is no change";
}

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
    // The rows build on each other: the value goes 60, 25, 80, 33, 100, 0, 50, different at each
    // step, and that is what makes six reports. The release counts too, as it sets the value from
    // its own position.
    const struct {
        const char* step;
        engine::PointerEvent::Type type;
        float fraction;
        float value;
    } steps[] = {
        {"press on the track", engine::PointerEvent::Type::Down, 0.25f, 25},
        {"drag", engine::PointerEvent::Type::Move, 0.8f, 80},
        {"drag to a third: whole numbers", engine::PointerEvent::Type::Move, 1 / 3.0f, 33},
        {"drag past the end", engine::PointerEvent::Type::Move, 1.4f, 100},
        {"drag past the start", engine::PointerEvent::Type::Move, -0.5f, 0},
        {"let go elsewhere", engine::PointerEvent::Type::Up, 0.5f, 50},
    };
    for (const auto& s : steps) {
        Pointers().Push({s.type, 1, Along(s.fraction)});
        runner.Frames(1);
        EXPECT_EQ(slider->value(), s.value) << s.step;
        // The handle is expected at the rounded value, not under the finger: at a third of the
        // track the finger is at x 206.67 and the handle at 206.
        EXPECT_NEAR(HandleX(), Along(s.value / 100).x, 1e-3) << s.step;
    }
    EXPECT_EQ(Journal::lines.size(), 6u) << "one report per change";

    Journal::lines.clear();
    Pointers().Move(1, Along(0.9f));
    runner.Frames(1);
    EXPECT_EQ(slider->value(), 50) << "a pointer that let go drags nothing";
    EXPECT_TRUE(Journal::lines.empty());
}

TEST_F(SliderTest, GrabbingTheHandleKeepsItUnderTheFinger) {
    // The press is at x 262, which read as a place on the track would give 61. Staying at 60 shows
    // that the distance to the handle's centre is kept.
    Pointers().Down(2, Along(0.6f) + Vector2{2, 0});  // on the handle, right of its centre
    runner.Frames(1);
    EXPECT_EQ(slider->value(), 60) << "taking the handle does not move it";
    EXPECT_TRUE(Journal::lines.empty());
    // With the same 2 units taken off, x 302 counts as 300, which is 80; without that it would be
    // 81.
    Pointers().Move(2, Along(0.8f) + Vector2{2, 0});
    runner.Frames(1);
    EXPECT_EQ(slider->value(), 80);
}

TEST_F(SliderTest, ASmallDragMovesTheValueAtOnce) {
    Pointers().Down(2, Along(0.3f));
    // One value step is 2 units of track, so going from x 200 to 202 is just enough for 31. Both
    // events are handled in the same frame.
    Pointers().Move(2, Along(0.3f) + Vector2{2, 0});  // less than the drag threshold of buttons
    runner.Frames(1);
    EXPECT_EQ(slider->value(), 31) << "30 from the press, 31 from the move";
}

TEST_F(SliderTest, ALockedSliderIgnoresThePointer) {
    slider->interactable = false;
    Pointers().Down(2, Along(0.1f));
    Pointers().Move(2, Along(0.2f));
    runner.Frames(1);
    EXPECT_EQ(slider->value(), 60);
}

TEST_F(SliderTest, SettingTheValueInCodeClampsRoundsAndTells) {
    // The order matters: each row changes the value, which gives four reports, and the last row
    // leaves the slider at 0 for the repeated set below.
    const struct {
        float set;
        float value;
    } cases[] = {{42.4f, 42}, {42.6f, 43}, {250, 100}, {-3, 0}};
    for (const auto& c : cases) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.value) << c.set;
    }
    EXPECT_EQ(Journal::lines.size(), 4u);
    slider->SetValue(0);
    EXPECT_EQ(Journal::lines.size(), 4u) << "no change, no report";
    // -1 is outside the slider's range, so it stands for a listener that has not been called.
    float told = -1;
    slider->onValueChanged.AddListener([&](float v) { told = v; });
    slider->SetValueWithoutNotify(70);
    EXPECT_EQ(told, -1);
    slider->SetNormalizedValue(0.25f);
    EXPECT_EQ(told, 25);
    EXPECT_NEAR(HandleX(), Along(0.25f).x, 1e-3);
}

}  // namespace
