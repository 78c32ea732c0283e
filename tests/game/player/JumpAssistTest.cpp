// Forgiving jumps, from traces of the hero's frames: off (the default), a jump pressed one
// frame before landing or one frame after running off an edge is lost; on, a press up to six
// frames early is kept for the landing and one up to six frames late still leaves.
#include <algorithm>

#include "engine/platform/Settings.h"
#include "game/controls/Controls.h"
#include "game/progress/SettingsKeys.h"
#include "tests/game/player/HeroFixture.h"

namespace hero_test {
namespace {

using engine::Key;

struct JumpAssistTest : HeroTest {
    static constexpr int kFrameLimit = 240;

    void Assist(bool on) { runner.engine().settings().SetInt(game::keys::forgivingJumps, on ? 1 : 0); }
    bool Below() const { return hero->controller->collisions.below; }
    /// A frame that took off: he rises at nearly the take-off speed.
    bool TookOff() const { return PlayerController::velocity.y > 2.0f; }

    /// A standing jump, then frames until the move first leaves him on the ground again: the
    /// number of frames from the take-off to the landing frame (the first that reads the
    /// ground, the frame on which a plain press leaves).
    int LandingFrame() {
        Load();
        keys().Tap(Key::Space);
        Frames(1);
        EXPECT_TRUE(TookOff());
        for (int frame = 1; frame < kFrameLimit; ++frame) {
            if (Below()) return frame;
            Frames(1);
        }
        ADD_FAILURE() << "he never landed";
        return 0;
    }

    /// Jumps, presses again `early` frames before the landing frame, and tells whether he
    /// took off again on landing.
    bool JumpsOnLanding(int landing, int early) {
        Load();
        keys().Tap(Key::Space);
        Frames(1);
        for (int frame = 1; frame < landing - early; ++frame) Frames(1);
        keys().Tap(Key::Space);
        bool rose = false;
        for (int frame = landing - early; frame <= landing; ++frame) {
            Frames(1);
            if (TookOff()) rose = true;
        }
        return rose;
    }

    /// He runs right off the plateau's edge; the jump is pressed on the `late`-th frame that
    /// begins with him off the ground. Whether he took off.
    bool JumpsAfterTheEdge(int late) {
        Load();
        Place(44.3f, 1.2f);
        Frames(10);
        EXPECT_TRUE(Below());
        keys().KeyDown(Key::Right);
        int airborne = 0;
        for (int frame = 0; frame < kFrameLimit && airborne < late; ++frame) {
            Frames(1);
            if (!Below()) ++airborne;
        }
        EXPECT_EQ(airborne, late) << "he never left the edge";
        keys().Tap(Key::Space);
        Frames(1);
        keys().KeyUp(Key::Right);
        return TookOff();
    }
};

struct AssistCase {
    const char* name;
    bool on;
    int frames;  // how early before landing, or how late after the edge
    bool kept;
};

constexpr AssistCase kCases[] = {
    {"off, one frame", false, 1, false},
    {"on, one frame", true, 1, true},
    {"on, six frames", true, 6, true},
    {"on, seven frames", true, 7, false},
};

TEST_F(JumpAssistTest, AJumpPressedBeforeLandingIsKeptOnlyWithTheAssist) {
    const int landing = LandingFrame();
    ASSERT_GT(landing, 10);
    for (const AssistCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Assist(c.on);
        EXPECT_EQ(JumpsOnLanding(landing, c.frames), c.kept);
    }
}

TEST_F(JumpAssistTest, AJumpPressedAfterRunningOffAnEdgeLeavesOnlyWithTheAssist) {
    for (const AssistCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Assist(c.on);
        EXPECT_EQ(JumpsAfterTheEdge(c.frames), c.kept);
    }
}

TEST_F(JumpAssistTest, OnTheGroundEitherWayAPressJumpsAtOnceAndOnlyOnce) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        Assist(on);
        Load();
        game::Controls::jump = true;
        Frames(1);
        EXPECT_TRUE(TookOff());
        int takeOffs = 0;
        float before = PlayerController::velocity.y;
        for (int frame = 0; frame < 90; ++frame) {
            Frames(1);
            if (TookOff() && before <= 0) ++takeOffs;
            before = PlayerController::velocity.y;
        }
        EXPECT_EQ(takeOffs, 0) << "one press is one jump, not a second on landing";
    }
}

TEST_F(JumpAssistTest, NoLateJumpWhenASpringboardThrewHimUp) {
    Assist(true);
    Load();
    Place(80, 0.5f);
    float highest = 0;
    for (int frame = 0; frame < 60 && highest < 4.0f; ++frame) {
        Frames(1);
        highest = std::max(highest, PlayerController::velocity.y);
    }
    ASSERT_GT(highest, 4.0f) << "the springboard threw him";
    keys().Tap(Key::Space);
    float before = PlayerController::velocity.y;
    Frames(1);
    EXPECT_LT(PlayerController::velocity.y, before) << "the board's throw is not a jump of his own";
}

}  // namespace
}  // namespace hero_test
