// The hero's run, slide, jumps, skating, sprint, springboard, and how he moves once the level
// is cleared or he is dead.
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "game/controls/Controls.h"
#include "game/level/Jumper.h"
#include "tests/game/player/HeroFixture.h"

namespace hero_test {
namespace {

using engine::Key;
using game::Controls;

// Steers the hero with keys, touch flags or a direct change of position, runs a counted number of
// frames, and compares his speed, place, animation and sounds with figures worked out from the
// movement constants. A speed read after a take-off frame already has one frame of gravity in it,
// so the expected value is the take-off speed plus gravity times kFrame. Tests that loop over
// cases load the scene again for every case and release the held keys before the next. Comparisons
// are exact for values that are set, and have a tolerance for those reached by easing or summing.
struct TakeOffCase {
    const char* name;
    int runFramesBefore;  // -1: standing; 0: the run starts on the jump's own frame
    float takeOff;
    float gravity;
    const char* sound;
};

TEST_F(HeroTest, TakeOffSpeedFollowsLastFramesSettingsButTheSoundThisFrames) {
    for (TakeOffCase c : {TakeOffCase{"standing", -1, 2.8f, -11.2f, "jumpLow"},
                          TakeOffCase{"first running frame", 0, 2.8f, -11.2f, "jumpHigh"},
                          TakeOffCase{"running", 10, 4.0f, -1.4f / (0.35f * 0.35f), "jumpHigh"}}) {
        SCOPED_TRACE(c.name);
        Load();
        if (c.runFramesBefore >= 0) keys().KeyDown(Key::Right);
        // With 0 no frame passes between pressing the direction and the jump, so the run begins on
        // the jump's own frame. He then still leaves at the standing 2.8 but with the running
        // sound. The -1 of the standing row is turned into 0 frames as well.
        Frames(c.runFramesBefore > 0 ? c.runFramesBefore : 0);
        keys().Tap(Key::Space);
        Frames(1);
        // Standing: 2.8 - 11.2 / 60 = 2.613. Running: 4.0 - 11.43 / 60 = 3.81.
        EXPECT_NEAR(PlayerController::velocity.y, c.takeOff + c.gravity * kFrame, 1e-3);
        EXPECT_EQ(Sounding(c.sound), 1);
        EXPECT_TRUE(anim().GetBool("jumping"));
        keys().KeyUp(Key::Right);
    }
}

TEST_F(HeroTest, JumpsOnlyFromTheGroundAndDropsAnAirborneTouchJump) {
    Load();
    keys().Tap(Key::Space);
    // A standing jump lasts about 2 * 2.8 / 11.2 = 0.5 s, or 30 frames, so he is well in the air
    // after 6, and the 60 frames run later are enough to bring him down.
    Frames(6);
    ASSERT_FALSE(mover().collisions.below);
    float vy = PlayerController::velocity.y;
    Controls::jump = true;
    Frames(1);
    EXPECT_FALSE(Controls::jump) << "the request is cleared, not kept for landing";
    EXPECT_LT(PlayerController::velocity.y, vy) << "no second jump in the air";
    Frames(60);
    EXPECT_TRUE(mover().collisions.below);
    EXPECT_FALSE(anim().GetBool("jumping"));
    EXPECT_NEAR(PlayerController::velocity.y, -11.2f * kFrame, 1e-4)
        << "on the ground his fall restarts each frame";
}

struct SlideCase {
    const char* name;
    float startX;
    float smoothTime;
    float coastDecay;  // units/s per second
};

TEST_F(HeroTest, ReleasingTheDirectionSlidesOnGroundAndLongerOnIce) {
    float slid[2];
    int i = 0;
    // The ice row starts at 61, and the test takes any start beyond 60 as on ice. Coasting loses 5
    // / 60 = 0.083 of speed a frame on ground and 1.25 / 60 = 0.021 on ice.
    for (SlideCase c : {SlideCase{"ground", 0, 0.3f, 5}, SlideCase{"ice", 61, 0.5f, 1.25f}}) {
        SCOPED_TRACE(c.name);
        Load();
        Place(c.startX, 0.14f);
        Frames(5);
        EXPECT_EQ(hero->inIceZone, c.startX > 60);
        EXPECT_EQ(hero->accelerationTimeGrounded, c.smoothTime) << "set once he stood still";
        keys().KeyDown(Key::Right);
        Frames(120);
        EXPECT_NEAR(PlayerController::velocity.x, 1, 0.01);
        float running = hero->oldVelocityX;  // the speed at the start of the last running frame
        keys().KeyUp(Key::Right);
        Frames(1);
        float coast = hero->oldVelocityX;
        EXPECT_NEAR(coast, running - c.coastDecay * kFrame, 1e-4);
        // The loss is linear until the speed reaches 0, about 12 frames after letting go on
        // ground. Seven frames in, the speed there is still about 0.42, so the straight-line
        // figure holds in both rows.
        Frames(6);
        EXPECT_NEAR(hero->oldVelocityX, coast - 6 * c.coastDecay * kFrame, 1e-4);
        // Measured from seven frames after the release, not from the release itself. Both rows do
        // the same, so the two distances can still be compared.
        float releasedAt = At().x;
        Frames(120);
        EXPECT_EQ(hero->oldVelocityX, 0) << "the coasting speed reaches 0 exactly";
        EXPECT_NEAR(PlayerController::velocity.x, 0, 1e-3);
        slid[i++] = At().x - releasedAt;
        EXPECT_GT(slid[i - 1], 0.01f) << "he slides on after letting go";
    }
    EXPECT_GT(slid[1], 2 * slid[0]) << "ice slides farther";
}

struct StopCase {
    const char* name;
    float startX;   // 61: in the fixture's ice zone
    bool sprint;    // the throw key held with the direction
    float stopsIn;  // units from letting go to standing still (the level guide's figures)
    int frames;     // frames from letting go until his speed is below 0.01
};

// The figures a level designer plans the stage-4 ice by: how far the hero goes after letting
// go of the direction, from a run and from a sprint, on ordinary ground and on ice.
TEST_F(HeroTest, StoppingFromARunOrASprintTakesAboutFourTimesAsFarOnIce) {
    // The figures follow from the coasting loss. Time is speed / loss: 1 / 5 = 0.2 s or 12 frames,
    // 1.5 / 5 gives 18, 1 / 1.25 gives 48 and 1.5 / 1.25 gives 72, one less than each row's count.
    // Distance is about speed squared / (2 * loss): 0.10, 0.225, 0.40 and 0.90 units.
    for (StopCase c : {StopCase{"running on ground", 0, false, 0.10f, 13},
                       StopCase{"sprinting on ground", 0, true, 0.23f, 19},
                       StopCase{"running on ice", 61, false, 0.39f, 49},
                       StopCase{"sprinting on ice", 61, true, 0.88f, 73}}) {
        SCOPED_TRACE(c.name);
        Load();
        Place(c.startX, 0.14f);
        Frames(5);
        keys().KeyDown(Key::Right);
        if (c.sprint) keys().KeyDown(Key::F);
        Frames(120);
        keys().KeyUp(Key::Right);
        if (c.sprint) keys().KeyUp(Key::F);
        const float releasedAt = At().x;
        int frames = 0;
        // A frame runs before the first check, so the count begins with the first frame after
        // letting go. The limit of 600 ends the loop if he does not stop.
        do {
            Frames(1);
            ++frames;
        } while (std::fabs(PlayerController::velocity.x) >= 0.01f && frames < 600);
        EXPECT_EQ(hero->inIceZone, c.startX > 60);
        EXPECT_NEAR(At().x - releasedAt, c.stopsIn, 0.01f);
        EXPECT_NEAR(frames, c.frames, 1);
    }
}

TEST_F(HeroTest, LeavingTheIceZoneEndsTheIce) {
    Load();
    // Just inside the zone, which ends at 70, so 90 frames of running at about 1 unit/s take him
    // clear of it.
    Place(69.8f, 0.14f);
    Frames(5);
    ASSERT_TRUE(hero->inIceZone);
    keys().KeyDown(Key::Right);
    Frames(90);
    keys().KeyUp(Key::Right);
    EXPECT_GT(At().x, 70.1f) << "his box wholly past the zone's edge at 70";
    EXPECT_FALSE(hero->inIceZone);
    Frames(1);
    EXPECT_EQ(hero->accelerationTimeGrounded, 0.3f) << "ordinary ground again";
}

struct SkateCase {
    const char* name;
    Key held;
    float speed;
    bool slow;
    float takeOff;
};

TEST_F(HeroTest, SkatingAlwaysRunsRightAtTheSpeedTheKeysChoose) {
    // The high take-off goes with any speed other than exactly 1 in these rows: 0.7 gives 4.0 just
    // as 1.5 does. The left arrow neither turns nor slows him, unlike A.
    for (SkateCase c :
         {SkateCase{"nothing held", Key::None, 1, false, 2.8f},
          SkateCase{"D held", Key::D, 1.5f, false, 4.0f}, SkateCase{"A held", Key::A, 0.7f, true, 4.0f},
          SkateCase{"left arrow held", Key::Left, 1, false, 2.8f}}) {
        SCOPED_TRACE(c.name);
        Load();
        PlayerController::skating = true;
        if (c.held != Key::None) keys().KeyDown(c.held);
        Frames(90);
        EXPECT_EQ(PlayerController::input.x, 1);
        EXPECT_EQ(hero->transform().localScale().x, 1);
        EXPECT_EQ(hero->moveSpeed, c.speed);
        EXPECT_NEAR(PlayerController::velocity.x, c.speed, 0.01);
        EXPECT_EQ(anim().GetBool("slowSkating"), c.slow);
        EXPECT_TRUE(anim().GetBool("skating"));
        keys().Tap(Key::Space);
        Frames(1);
        // Gravity goes with the take-off speed: -11.2 with the low jump of 2.8, about -11.43 with
        // the high one of 4.0.
        float gravity = c.takeOff < 3 ? -11.2f : -1.4f / (0.35f * 0.35f);
        EXPECT_NEAR(PlayerController::velocity.y, c.takeOff + gravity * kFrame, 1e-3)
            << "at exactly speed 1 the skater's jump is the low one";
        if (c.held != Key::None) keys().KeyUp(c.held);
    }
}

TEST_F(HeroTest, ASprintStartedOnTheGroundLastsUntilLanding) {
    Load();
    keys().KeyDown(Key::Right);
    keys().KeyDown(Key::F);
    Frames(30);
    EXPECT_EQ(hero->moveSpeed, 1.5f);
    EXPECT_EQ(anim().speed, 2);
    keys().Tap(Key::Space);
    Frames(1);
    // The key is let go in the air, after the take-off frame, so whatever keeps the speed at 1.5
    // from here on is the sprint he left the ground with.
    keys().KeyUp(Key::F);
    Frames(3);
    ASSERT_FALSE(mover().collisions.below);
    int airFrames = 0;
    while (!mover().collisions.below && airFrames < 120) {
        EXPECT_EQ(hero->moveSpeed, 1.5f);
        EXPECT_EQ(anim().speed, 2);
        Frames(1);
        ++airFrames;
    }
    ASSERT_LT(airFrames, 120);
    // The loop ends with the move that reports the ground; the speed falls back in the frame after
    // it.
    Frames(1);
    EXPECT_EQ(hero->moveSpeed, 1) << "the first frame on the ground ends the sprint";
    EXPECT_EQ(anim().speed, 1);
    keys().KeyUp(Key::Right);
}

TEST_F(HeroTest, TheSpringboardThrowsHimAt5Point1OnlyWhenSqueezed) {
    for (bool squeezed : {true, false}) {
        SCOPED_TRACE(squeezed ? "squeezed" : "showing release");
        Load();
        auto& board = *Object("Spring").GetComponent<game::Jumper>();
        Place(80, 0.5f);
        if (!squeezed) {
            Frames(1);
            // Gives the board the look it has just after a throw. A landing in that state must not
            // throw him.
            board.renderer->sprite = board.release;
        }
        float top = -100;
        bool sprung = false;
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            top = std::max(top, PlayerController::velocity.y);
            // No jump is pressed, so the first upward speed can come from the board alone. It is
            // checked on that very frame, when one frame of gravity has come off: 5.1 - 0.187 =
            // 4.913.
            if (!sprung && PlayerController::velocity.y > 0) {
                sprung = true;
                EXPECT_NEAR(PlayerController::velocity.y, 5.1f - 11.2f * kFrame, 1e-3);
                EXPECT_EQ(board.renderer->sprite, board.release);
                EXPECT_FALSE(board.playerOn);
                EXPECT_EQ(Sounding("spring"), 1);
                // 0.1 s is 6 frames: the board still shows its release after 5 and is back at rest
                // after 7, which leaves a frame of room on either side.
                Frames(5);
                EXPECT_EQ(board.renderer->sprite, board.release) << "not yet";
                Frames(2);
                EXPECT_EQ(board.renderer->sprite, board.squeeze) << "0.1 s later the spring rests again";
            }
        }
        EXPECT_EQ(sprung, squeezed);
        if (!squeezed) {
            EXPECT_TRUE(board.playerOn) << "the landing waits for the resting look";
            EXPECT_LE(top, 0);
        }
    }
}

TEST_F(HeroTest, RunsUpASlopeAndIsStoppedByAWall) {
    Load();
    Place(38, 0.14f);
    keys().KeyDown(Key::Right);
    Frames(240);
    EXPECT_GT(At().x, 41);
    EXPECT_NEAR(At().y, 1.13f, 0.01) << "on the plateau at the top of the slope";
    keys().KeyUp(Key::Right);
    Place(-2, 0.14f);
    keys().KeyDown(Key::Left);
    Frames(120);
    EXPECT_TRUE(mover().collisions.left);
    // The wall's face is at -2.9 and his position stays 0.07 from it, which gives -2.83.
    EXPECT_NEAR(At().x, -2.9f + 0.07f, 0.02) << "against the wall's face";
    EXPECT_EQ(hero->transform().localScale().x, -1) << "facing left";
    keys().KeyUp(Key::Left);
}

TEST_F(HeroTest, OnceTheLevelIsClearedHeWalksRightAndCanStillJump) {
    Load();
    PlayerController::levelCleared = true;
    // Set against the walk on purpose: he must go right at 1.5 although the touch button says
    // left.
    Controls::dirLeft = true;
    Frames(30);
    EXPECT_EQ(PlayerController::velocity.x, 1.5f);
    EXPECT_EQ(hero->transform().localScale().x, 1);
    EXPECT_EQ(PlayerController::input.x, 0) << "the touch direction is ignored";
    EXPECT_TRUE(anim().GetBool("walking"));
    float x = At().x;
    Frames(60);
    EXPECT_NEAR(At().x - x, 1.5f, 0.01);
    keys().Tap(Key::Space);
    Frames(1);
    EXPECT_GT(PlayerController::velocity.y, 2);
    int32_t vitality = PlayerController::vitalityCount;
    // 200 frames are 3.3 s, longer than the 3 s in which a unit would otherwise drain.
    Frames(200);
    EXPECT_EQ(PlayerController::vitalityCount, vitality) << "the meter stops once the level is cleared";
}

TEST_F(HeroTest, TheTouchButtonsSteerAndSprintLikeTheKeys) {
    Load();
    Controls::dirLeft = true;
    Frames(60);
    EXPECT_EQ(PlayerController::input.x, -1);
    EXPECT_EQ(hero->transform().localScale().x, -1);
    EXPECT_NEAR(PlayerController::velocity.x, -1, 0.01);
    Controls::dirLeft = false;
    Controls::dirRight = true;
    Controls::sprinting = true;
    // Long enough to turn round from full speed to the left and ease up to the sprint's 1.5.
    Frames(90);
    EXPECT_EQ(PlayerController::input.x, 1);
    EXPECT_EQ(hero->moveSpeed, 1.5f);
    EXPECT_NEAR(PlayerController::velocity.x, 1.5f, 0.01);
    Controls::dirRight = Controls::sprinting = false;
}

TEST_F(HeroTest, AKnockBackAfterTheLevelIsClearedStillWalksRight) {
    Load();
    // Facing left, an ordinary knock-back would carry him left at 1. On a cleared level he must go
    // right at 1.5 instead, though he still counts as tackled.
    keys().KeyDown(Key::Left);
    Frames(10);
    keys().KeyUp(Key::Left);
    PlayerController::levelCleared = true;
    Touch("Obstacle");
    EXPECT_TRUE(hero->tackled);
    EXPECT_EQ(PlayerController::velocity.x, 1.5f);
    EXPECT_EQ(hero->transform().localScale().x, 1);
}

TEST_F(HeroTest, WhileDeadInputIsFrozenAndGravityGoesOn) {
    Load();
    keys().KeyDown(Key::Right);
    Frames(30);
    Touch("Borders");
    ASSERT_TRUE(PlayerController::isDead);
    keys().KeyUp(Key::Right);
    // The opposite key is held for the whole half second, so an input still being read would turn
    // input.x to -1.
    keys().KeyDown(Key::Left);
    Frames(30);
    EXPECT_EQ(PlayerController::input.x, 1) << "the last direction stays";
    EXPECT_NEAR(PlayerController::velocity.x, 1, 0.01) << "the ease goes on toward it";
    // 30 frames of falling at 11.2 add up to about -5.6 units/s; the bound of -4.48 is reached
    // after 0.4 s, or 24 frames.
    EXPECT_LT(PlayerController::velocity.y, -11.2f * 0.4f) << "gravity keeps pulling";
    keys().KeyUp(Key::Left);
}

}  // namespace
}  // namespace hero_test
