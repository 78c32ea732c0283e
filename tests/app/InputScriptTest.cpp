// The input script: what a good file gives, and every kind of malformed line refused with
// its line number.
#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "engine/input/InputDevice.h"

using app::InputScript;
using app::ScriptEvent;
using Kind = app::ScriptEvent::Kind;

namespace {

// The text mixes in a comment, a blank line, stray spaces and a Windows line end. Eight lines give
// six events, and frame 12 stands after frame 30 so that the sorting shows.
TEST(InputScript, ReadsKeysPointersAndCommentsInFrameOrder) {
    std::string error;
    auto script = InputScript::Parse(
        "# a jump while running\n"
        "\n"
        "   0 down Right   \n"
        "30 down Space # jump\r\n"
        "12 down Left Shift\n"
        "30 up Space\n"
        "45 pointer down 3 400.5 230\n"
        "46 pointer move -1 10 20\n",
        "run.txt", error);
    ASSERT_TRUE(script) << error;
    const auto& e = script->events();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].frame, 0);
    EXPECT_EQ(e[0].key, engine::Key::Right);
    EXPECT_EQ(e[1].frame, 12) << "sorted by frame";
    EXPECT_EQ(e[1].key, engine::Key::LeftShift) << "SDL's two-word names";
    // The sort has to be stable: were the two Space events of frame 30 swapped, the up would come
    // before the down and the key would stay held.
    EXPECT_EQ(e[2].kind, Kind::KeyDown);
    EXPECT_EQ(e[3].kind, Kind::KeyUp) << "file order kept within a frame";
    EXPECT_EQ(e[3].line, 6);
    EXPECT_EQ(e[4].kind, Kind::PointerDown);
    EXPECT_EQ(e[4].pointer, 3);
    EXPECT_FLOAT_EQ(e[4].x, 400.5f);
    EXPECT_FLOAT_EQ(e[4].y, 230);
    EXPECT_EQ(e[5].pointer, -1) << "the mouse";
}

// A whole script, the line at fault counted from 1, and a part of the message. Only that part is
// looked for, so the wording around it may change.
struct BadLine {
    const char* text;
    int line;
    const char* says;
};

TEST(InputScript, AMalformedLineIsRefusedWithItsLineNumber) {
    // Each entry names its type because a range-for over a bare braced list cannot deduce one.
    for (BadLine c : {
             // Some of these are well-formed numbers that do not fit: 99999999999 is beyond a
             // 32-bit int and 1e300 beyond a float.
             BadLine{"down Right", 1, "expected a frame number"},
             BadLine{"# ok\n-1 down Right", 2, "expected a frame number"},
             BadLine{"1.5 down Right", 1, "expected a frame number"},
             BadLine{"99999999999 down Right", 1, "expected a frame number"},
             BadLine{"3", 1, "expected down, up or pointer"},
             BadLine{"3 press Right", 1, "found \"press\""},
             BadLine{"3 down", 1, "expected a key name"},
             BadLine{"0 down Right\n\n3 down space", 3, "SDL spells it \"Space\""},
             BadLine{"3 up Spacebar", 1, "unknown key \"Spacebar\""},
             BadLine{"3 down Space Space", 1, "unknown key \"Space Space\""},
             BadLine{"3 pointer", 1, "expected down, move or up"},
             BadLine{"3 pointer drag 0 1 2", 1, "found \"drag\""},
             BadLine{"3 pointer down 0 1", 1, "FRAME pointer down|move|up ID X Y"},
             BadLine{"3 pointer down 0 1 2 3", 1, "FRAME pointer down|move|up ID X Y"},
             BadLine{"3 pointer down finger 1 2", 1, "pointer id"},
             BadLine{"3 pointer up 0 x 2", 1, "expected an x"},
             BadLine{"3 pointer up 0 1 nan", 1, "expected a y"},
             BadLine{"3 pointer up 0 1 1e300", 1, "expected a y"},
         }) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "bad.txt", error));
        // rfind from position 0 can match only at the very start, so this tests a prefix, such as
        // "bad.txt:3: " for the script whose second line is blank.
        EXPECT_EQ(error.rfind("bad.txt:" + std::to_string(c.line) + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(InputScript, AnEventOfFrameKReachesTheInputInFrameK) {
    std::string error;
    auto script = InputScript::Parse("2 down F\n2 up F\n3 pointer down 7 100 20\n", "s.txt", error);
    ASSERT_TRUE(script) << error;
    engine::InputDevice device;
    engine::InputDevice::Frame frame;
    // Frames 0 and 1 show that nothing arrives early, and frame 3 that the press of frame 2 does
    // not last. In frame 2 F is pressed yet not held, as its down and up both come before the
    // Latch.
    for (int k = 0; k < 4; ++k) {
        script->Apply(k, device, 270);
        device.Latch(frame);
        EXPECT_EQ(frame.pressed[size_t(engine::Key::F)], k == 2) << "frame " << k;
        EXPECT_FALSE(frame.held[size_t(engine::Key::F)]) << "a tap inside one frame";
        EXPECT_EQ(frame.pointerChanges.size(), k == 3 ? 1u : 0u);
    }
    // `frame` still holds what the last pass, frame 3, latched.
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].id, 7);
    EXPECT_FLOAT_EQ(frame.touches[0].position.x, 100);
    EXPECT_FLOAT_EQ(frame.touches[0].position.y, 250) << "20 pixels from the top of 270";
}

}  // namespace
