// The raycast box mover: ground, walls, ceilings, slopes, one-way platforms, springboards.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/Jumper.h"
#include "game/player/Controller2D.h"
#include "tests/support/SceneRunner.h"

using engine::Vector3;
using game::Controller2D;
using testing_support::SceneRunner;

namespace {

// Loads the course and runs one frame, so that the controller has set up its rays before a test
// calls Move itself. Most tests then place the box by hand and move it without running frames.
struct Controller2DTest : ::testing::Test {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/player"};
    Controller2D* box = nullptr;

    void SetUp() override {
        ASSERT_TRUE(runner.Load("Course"));
        runner.Frames(1);
        box = runner.Find("Box")->GetComponent<Controller2D>();
        ASSERT_NE(box, nullptr);
    }
    /// Puts the box's centre at (x, y); the box is 0.2 wide and 0.3 tall.
    void Place(float x, float y) { box->transform().SetPosition({x, y, 0}); }
    Vector3 At() const { return box->transform().position(); }
    // Hands the same displacement to Move each time. It is in units per call, not per second, and
    // no scene time passes between the calls.
    void Moves(int count, Vector3 v) {
        for (int i = 0; i < count; ++i) box->Move(v);
    }
};

struct ClimbCase {
    const char* slope;
    float footX;
    bool climbs;
};

// Each slope is met from its left foot on level ground, once with a single step to read the flags
// and then with ten more to see where the box ends up.
TEST_F(Controller2DTest, ClimbsSlopesUpTo80DegreesAndStopsAtSteeperOnes) {
    for (ClimbCase c :
         {ClimbCase{"Rise45", -10, true}, ClimbCase{"Rise80", -20, true}, ClimbCase{"Rise81", -15, false}}) {
        SCOPED_TRACE(c.slope);
        // The box is 0.1 wide on each side of its centre, so its right side starts 0.005 short of
        // the foot and its bottom at y = 0. A step of 0.02 would carry it 0.015 past the foot,
        // enough to meet the slope at once.
        Place(c.footX - 0.105f, 0.15f);
        box->Move({0.02f, -0.01f, 0});
        if (c.climbs) {
            EXPECT_TRUE(box->collisions.climbingSlope);
            EXPECT_TRUE(box->collisions.below);
            EXPECT_FALSE(box->collisions.right);
            Moves(10, {0.02f, -0.01f, 0});
            EXPECT_GT(At().y, 0.16f) << "the box went up the slope";
        } else {
            EXPECT_FALSE(box->collisions.climbingSlope);
            EXPECT_TRUE(box->collisions.right) << "a steeper slope is a wall";
            Moves(10, {0.02f, -0.01f, 0});
            EXPECT_NEAR(At().y, 0.15f, 1e-4);
            // Stopped where the lowest ray meets the steep face, a skin width above the foot.
            EXPECT_LT(At().x, c.footX - 0.1f + 0.015f / std::tan(81 * engine::math::kDeg2Rad) + 1e-4f);
        }
    }
}

struct DescendCase {
    const char* slope;
    float topX;
    float degrees;
    bool follows;
};

// The box moves right, which is downhill, so its left bottom corner is the last to leave the slope
// and the one that has to find it.
TEST_F(Controller2DTest, FollowsSlopesDownUpTo75DegreesAndFallsPastSteeperOnes) {
    for (DescendCase c : {DescendCase{"Fall75", 0, 75, true}, DescendCase{"Fall76", 5, 76, false}}) {
        SCOPED_TRACE(c.slope);
        // The trailing (left) bottom corner rests on the slope's surface.
        float cornerX = c.topX + 0.065f;
        // The slope starts at height 1. For Fall75 the corner is 0.065 past the top, so the
        // surface there is 1 - 0.065 * 3.732, about 0.757.
        float surfaceY = 1 - (cornerX - c.topX) * std::tan(c.degrees * engine::math::kDeg2Rad);
        // The corner meant is the one the rays start from, 0.015 inside the box on both axes.
        // Going back by that skin and then adding half the box's size, 0.1 and 0.15, gives the
        // centre.
        Place(cornerX - 0.015f + 0.1f, surfaceY - 0.015f + 0.15f);
        box->Move({0.01f, -0.01f, 0});
        EXPECT_EQ(box->collisions.descendingSlope, c.follows);
        EXPECT_EQ(box->collisions.below, c.follows);
        if (c.follows) {
            EXPECT_NEAR(box->collisions.slopeAngle, c.degrees, 0.01);
        }
    }
}

TEST_F(Controller2DTest, LevelGroundIsNeverADescendingSlope) {
    Place(-40, 0.15f);
    box->Move({0.01f, -0.01f, 0});
    EXPECT_FALSE(box->collisions.descendingSlope);
    EXPECT_TRUE(box->collisions.below);
    EXPECT_EQ(box->collisions.slopeAngle, 0);
    EXPECT_NEAR(At().y, 0.15f, 1e-4) << "stopped a skin width short of the ground, on it";
}

// The start is that of the 45-degree climb, but the step goes up by 0.05. Going 0.02 across such a
// slope gains at most 0.02, so the jump's larger rise has to stand: 0.15 + 0.05 = 0.2.
TEST_F(Controller2DTest, AJumpBesideASlopeKeepsItsHeight) {
    Place(-10 - 0.105f, 0.15f);
    box->Move({0.02f, 0.05f, 0});
    EXPECT_FALSE(box->collisions.climbingSlope);
    EXPECT_NEAR(At().y, 0.2f, 1e-4);
}

// Sixty steps cover up to 1.2 units, down one side of the valley and up the other. The step of
// interest is the one where both slopes are in reach: it must count as a climb alone.
TEST_F(Controller2DTest, FromADescendingSlopeStraightIntoAClimbOnTheFullDisplacement) {
    Place(30 - 0.2f, 0.5f + 0.15f);
    bool climbed = false;
    for (int i = 0; i < 60; ++i) {
        float before = At().y;
        box->Move({0.02f, -0.02f, 0});
        if (box->collisions.climbingSlope) {
            climbed = true;
            EXPECT_FALSE(box->collisions.descendingSlope);
            EXPECT_GE(At().y, before) << "the climb starts from the whole step, not the descended one";
        }
    }
    // Without this, a box that met no climb would skip the checks in the loop and seem to pass
    // them.
    EXPECT_TRUE(climbed);
    EXPECT_GT(At().y, 0.2f) << "up the far side of the valley";
}

struct OneWayCase {
    const char* name;
    float startY;
    Vector3 step;
    bool landsOnIt;
};

// From above, the bottom starts at 1.65, so the first step of 0.1 is cut to 0.05 and the next two
// change nothing. From below, the top goes from 1.35 to 1.65, right through the platform. From
// inside, the bottom sinks from 1.35 to 1.2 unhindered.
TEST_F(Controller2DTest, OneWayPlatformsCarryFromAboveAndLetPassFromBelowAndInside) {
    // The platform spans x 44..46, y 1.4..1.6.
    for (OneWayCase c : {OneWayCase{"from above", 1.8f, {0, -0.1f, 0}, true},
                         OneWayCase{"from below", 1.2f, {0, 0.1f, 0}, false},
                         OneWayCase{"from inside", 1.5f, {0, -0.05f, 0}, false}}) {
        SCOPED_TRACE(c.name);
        Place(45, c.startY);
        Moves(3, c.step);
        if (c.landsOnIt) {
            EXPECT_TRUE(box->collisions.below);
            EXPECT_NEAR(At().y, 1.6f + 0.15f, 1e-4);
        } else {
            EXPECT_FALSE(box->collisions.below);
            EXPECT_FALSE(box->collisions.above);
            EXPECT_NEAR(At().y, c.startY + 3 * c.step.y, 1e-4);
        }
    }
}

struct WallCase {
    const char* name;
    float x;
    int faceDir;
    bool left, right;
};

// At x = 19.9 the box's right side touches the wall, at 21.1 its left side does. The step has no
// sideways part, so faceDir alone decides which side is felt; it has to be set before Move.
TEST_F(Controller2DTest, StandingBesideAWallFeelsItOnTheFacingSide) {
    // The wall spans x 20..21.
    for (WallCase c : {WallCase{"facing it from the left", 19.9f, 1, false, true},
                       WallCase{"back to it", 19.9f, -1, false, false},
                       WallCase{"facing it from the right", 21.1f, -1, true, false}}) {
        SCOPED_TRACE(c.name);
        Place(c.x, 0.15f);
        box->collisions.faceDir = c.faceDir;
        box->Move({0, -0.01f, 0});
        EXPECT_EQ(box->collisions.left, c.left);
        EXPECT_EQ(box->collisions.right, c.right);
        EXPECT_NEAR(At().x, c.x, 1e-5) << "standing still";
    }
}

// The first height is on the ground and the second in the air: even on the ground, below stays
// false without a vertical part.
TEST_F(Controller2DTest, AMoveWithoutVerticalPartCastsNoVerticalRays) {
    for (float y : {0.15f, 1.0f}) {
        Place(-40, y);
        box->Move({0.01f, 0, 0});
        EXPECT_FALSE(box->collisions.below);
        EXPECT_FALSE(box->collisions.above);
    }
    // The box is still in the air at y = 1 from the loop's last round, so below can only come from
    // the second argument.
    box->Move({0.01f, 0, 0}, true);
    EXPECT_TRUE(box->collisions.below) << "a carrying platform counts as ground";
}

// Five steps of 0.1 take the centre from 0.15 down to -0.35, through ground that stops it in the
// other tests.
TEST_F(Controller2DTest, AnEmptyMaskPassesThroughEverything) {
    Place(-40, 0.15f);
    box->collisionMask = {};
    Moves(5, {0, -0.1f, 0});
    EXPECT_NEAR(At().y, 0.15f - 0.5f, 1e-4);
    EXPECT_FALSE(box->collisions.below);
}

TEST_F(Controller2DTest, LandingOnASpringboardMarksItAndWalkingOffKeepsIt) {
    auto* spring = runner.Find("Spring")->GetComponent<game::Jumper>();
    ASSERT_NE(spring, nullptr);
    EXPECT_FALSE(box->jumper);
    Place(-30, 0.6f);
    // Asks for a whole unit of fall, more than the drop to the board, so the later steps press the
    // box onto it.
    Moves(20, {0, -0.05f, 0});
    EXPECT_TRUE(box->collisions.below);
    EXPECT_EQ(box->jumper.Get(), spring);
    EXPECT_TRUE(spring->playerOn);
    // Thirty steps of 0.02 take x from -30 to about -29.4, past the board's end.
    Moves(30, {0.02f, -0.02f, 0});
    ASSERT_GT(At().x, -29.5f) << "walked off the board";
    // Reset by hand, so that the last moves would show it if the ground set the mark again.
    spring->playerOn = false;
    Moves(10, {0.02f, -0.02f, 0});
    EXPECT_EQ(box->jumper.Get(), spring) << "never cleared";
    EXPECT_FALSE(spring->playerOn) << "the ground beside it marks nothing";
}

// Does without the fixture, whose SetUp runs the first frame: the counts have to be changed before
// that frame corrects them.
TEST(Controller2DStart, RayCountsBelowTwoBecomeTwo) {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/player"};
    ASSERT_TRUE(runner.Load("Course"));
    auto* box = runner.Find("Box")->GetComponent<Controller2D>();
    box->horizontalRayCount = 0;
    box->verticalRayCount = 1;
    runner.Frames(1);
    EXPECT_EQ(box->horizontalRayCount, 2);
    EXPECT_EQ(box->verticalRayCount, 2);
    // Two rays leave one gap, as long as the side less a skin of 0.015 at both ends: 0.27 over the
    // height for horizontal rays, 0.17 over the width for vertical ones.
    EXPECT_NEAR(box->horizontalRaySpacing, 0.3f - 0.03f, 1e-5);
    EXPECT_NEAR(box->verticalRaySpacing, 0.2f - 0.03f, 1e-5);
    EXPECT_EQ(box->collisions.faceDir, 1);
}

}  // namespace

namespace {

TEST_F(Controller2DTest, ASpringboardsBoxFollowsTheLookItShows) {
    auto* spring = runner.Find("Spring")->GetComponent<game::Jumper>();
    auto* box = runner.Find("Spring")->GetComponent<engine::BoxCollider2D>();
    auto* look = runner.Find("Spring")->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(spring && box && look);
    struct Case {
        const engine::Sprite* sprite;
        float height, offsetY;
    };
    for (Case c :
         {Case{spring->squeeze, 0.139859f, -0.0400705f}, Case{spring->release, 0.2190534f, -0.0004732981f},
          Case{nullptr, 0.2190534f, -0.0004732981f}}) {
        look->sprite = c.sprite;
        runner.Frames(1);
        EXPECT_FLOAT_EQ(box->size().x, 0.26f);
        EXPECT_FLOAT_EQ(box->size().y, c.height);
        EXPECT_FLOAT_EQ(box->offset().y, c.offsetY);
    }
    ASSERT_NE(spring->squeeze, nullptr);
    // The last case's empty look is left alone: fitting the box does not put a sprite back.
    EXPECT_EQ(look->sprite, nullptr);
}

}  // namespace

namespace {

/// A stand-in for the hero: asks its controller each frame for the displacement of a walk to
/// the right under gravity.
class Walker : public engine::Component {
public:
    float speed = 2, gravity = -10;
    engine::Vector3 velocity;
    // Starts far below the course, so the first frame's height replaces it.
    float highest = -100;
    void Update() override {
        auto* controller = gameObject().GetComponent<Controller2D>();
        velocity.x = speed;
        // Gravity adds to the velocity first, and the velocity times the frame's duration then
        // gives the displacement that Move expects.
        velocity.y += gravity * scene().time().deltaTime;
        controller->Move(velocity * scene().time().deltaTime);
        // The flags tell of the Move just made, so this has to come after it. Without the reset
        // the fall speed would keep growing on level ground, by 10 units/s each second, and the
        // walker would drop off an edge at that speed.
        if (controller->collisions.below || controller->collisions.above) velocity.y = 0;
        highest = std::max(highest, transform().position().y);
    }
};

TEST_F(Controller2DTest, AWalkerAskingEachFrameCrossesSlopesAndStopsAtTheWall) {
    // From the plateau before the valley: down 30 degrees, up 45, off the edge, under the
    // one-way platform, through the enemy (not on its mask), to the east wall.
    Place(28, 0.65f);
    Walker& walker = runner.Find("Box")->AddComponent<Walker>();
    // At 2 units/s the 31.9 units to the wall take about 16 s on the flat; the rest is to spare
    // for the slopes.
    runner.Seconds(18);
    EXPECT_GT(walker.highest, 1.1f) << "over the top of the 45-degree ramp";
    // Half the box's width short of the wall's face at x = 60.
    EXPECT_NEAR(At().x, 59.9f, 1e-3) << "against the wall";
    EXPECT_NEAR(At().y, 0.15f, 1e-3) << "on the ground";
    EXPECT_TRUE(box->collisions.right);
    EXPECT_TRUE(box->collisions.below);
}

}  // namespace
