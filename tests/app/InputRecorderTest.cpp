// A recording replays frame for frame: what each frame's input phase sees is the same when
// the recorded script is played back.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "app/InputRecorder.h"
#include "app/InputScript.h"
#include "engine/input/InputDevice.h"
#include "tests/support/TestEnv.h"

using engine::InputDevice;
using engine::Key;

namespace {

// The view height given to both recording and replay. Scripts count y down from the top while the
// device counts up from the bottom, so a touch at y 40 is written as 270 - 40 = 230 and turned
// back on replay. Two different heights would shift every pointer.
constexpr float kHeight = 270;

// What the player does before each frame.
const std::vector<std::function<void(InputDevice&)>> kPlay = {
    [](InputDevice& d) { d.KeyDown(Key::Right); },
    [](InputDevice&) {},
    [](InputDevice& d) { d.Tap(Key::Space); },  // down and up between two frames
    [](InputDevice& d) {
        d.KeyDown(Key::F);
        d.KeyDown(Key::LeftShift);
        d.SetPointer({100, 200});
        d.SetPointerButton(0, true);
    },
    [](InputDevice& d) {
        d.KeyUp(Key::F);
        // F was already down from the step before and ends this one down too, so the held state
        // alone shows no change; only the pressed and released flags tell the two apart.
        d.KeyDown(Key::F);  // up and down again in one frame
        // Quarters and halves are exact in binary, so 270 - 190.5 = 79.5 and back loses nothing
        // and the positions can be compared for equality.
        d.SetPointer({120.25f, 190.5f});
        d.TouchDown(42, {400, 40});
    },
    [](InputDevice& d) {
        d.SetStick({-1, 0});  // the pad's stick holds Left
        d.SetPointerButton(0, false);
        d.TouchMove(42, {410, 42});
        d.TouchDown(43, {20, 30});
    },
    [](InputDevice& d) {
        d.SetStick({0, 0});
        d.KeyUp(Key::Right);
        d.TouchUp(42, {410, 42});
        d.TouchUp(43, {20, 30});
    },
    [](InputDevice& d) { d.ReleaseAll(engine::KeySource::Keyboard); },
};

// An ASSERT here leaves only this function, and the caller goes on with the next frame. The sizes
// are asserted before the loops because these index both lists by the length of the first.
void ExpectSameFrame(const InputDevice::Frame& a, const InputDevice::Frame& b, int k) {
    SCOPED_TRACE("frame " + std::to_string(k));
    EXPECT_EQ(a.held, b.held);
    EXPECT_EQ(a.pressed, b.pressed);
    EXPECT_EQ(a.released, b.released);
    EXPECT_EQ(a.buttonHeld, b.buttonHeld);
    EXPECT_EQ(a.buttonPressed, b.buttonPressed);
    EXPECT_EQ(a.buttonReleased, b.buttonReleased);
    EXPECT_EQ(a.pointer, b.pointer);
    ASSERT_EQ(a.pointerChanges.size(), b.pointerChanges.size());
    for (size_t i = 0; i < a.pointerChanges.size(); ++i) {
        EXPECT_EQ(a.pointerChanges[i].type, b.pointerChanges[i].type);
        EXPECT_EQ(a.pointerChanges[i].pointerId, b.pointerChanges[i].pointerId);
        EXPECT_EQ(a.pointerChanges[i].position, b.pointerChanges[i].position);
    }
    ASSERT_EQ(a.touches.size(), b.touches.size());
    for (size_t i = 0; i < a.touches.size(); ++i) {
        EXPECT_EQ(a.touches[i].id, b.touches[i].id);
        EXPECT_EQ(a.touches[i].phase, b.touches[i].phase);
        EXPECT_EQ(a.touches[i].position, b.touches[i].position);
    }
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(InputRecorder, ARecordingReplaysFrameForFrame) {
    testing_support::TempFolder temp;
    std::filesystem::path file = temp.path() / "play.txt";
    std::string error;

    InputDevice played;
    app::InputRecorder recorder;
    ASSERT_TRUE(recorder.Open(file, "1-1", error)) << error;
    std::vector<InputDevice::Frame> seen(kPlay.size());
    for (size_t k = 0; k < kPlay.size(); ++k) {
        kPlay[k](played);
        // Record comes after the frame's input and before Latch, because a press shows in one
        // latched frame only: the tap of Space in frame 2 is over once that frame is taken.
        recorder.Record(int(k), played, kHeight);
        played.Latch(seen[k]);
    }
    // Closed before loading, so that the script is read from a finished file.
    ASSERT_TRUE(recorder.Close(error)) << error;

    auto script = app::InputScript::Load(file, error);
    ASSERT_TRUE(script) << error << "\n" << ReadAll(file);
    InputDevice replayed;
    InputDevice::Frame frame;
    for (size_t k = 0; k < kPlay.size(); ++k) {
        // Same order as while recording: first the events of frame k, then Latch, now on a fresh
        // device that has seen nothing but the script.
        script->Apply(int(k), replayed, kHeight);
        replayed.Latch(frame);
        ExpectSameFrame(seen[k], frame, int(k));
    }
    std::string text = ReadAll(file);
    // The comparison above would also pass if writer and reader shared the same mistake, such as
    // both leaving y unflipped. These lines pin the text itself.
    EXPECT_NE(text.find("3 down Left Shift\n"), std::string::npos) << text;
    EXPECT_NE(text.find("2 down Space\n2 up Space\n"), std::string::npos) << text;
    EXPECT_NE(text.find("4 pointer down 42 400 230\n"), std::string::npos) << "top-left pixels\n" << text;
}

TEST(InputRecorder, PointersLetGoByALostFocusAreRecordedAsUps) {
    testing_support::TempFolder temp;
    std::filesystem::path file = temp.path() / "focus.txt";
    std::string error;
    InputDevice device;
    InputDevice::Frame frame;
    app::InputRecorder recorder;
    ASSERT_TRUE(recorder.Open(file, "", error));
    device.TouchDown(5, {10, 260});
    recorder.Record(0, device, kHeight);
    device.Latch(frame);
    // The cancel falls between the two frames, so it belongs to frame 1. No position comes with
    // it: the recorded up repeats the last one known, x 10 and y 270 - 260 = 10.
    device.CancelPointers();
    recorder.Record(1, device, kHeight);
    ASSERT_TRUE(recorder.Close(error));
    EXPECT_NE(ReadAll(file).find("1 pointer up 5 10 10\n"), std::string::npos) << ReadAll(file);
}

}  // namespace
