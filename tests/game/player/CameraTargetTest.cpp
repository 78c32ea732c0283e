// The camera target: forward only, at a fixed height over "SelfCollision" ground, halting over
// a gap until the hero is past it, still at his death; and the wall at the screen's left edge.
#include "game/player/CameraTarget.h"
#include "tests/game/player/HeroFixture.h"

namespace hero_test {
namespace {

using engine::Key;

struct CameraTargetTest : HeroTest {
    game::CameraTarget* target = nullptr;
    void SetUp() override {
        Load("View");
        target = Object("CameraTarget").GetComponent<game::CameraTarget>();
        ASSERT_NE(target, nullptr);
    }
    engine::Vector3 Target() const { return target->transform().position(); }
};

TEST_F(CameraTargetTest, MeasuresItsHeightAtStartAndKeepsItWhileTheHeroJumps) {
    EXPECT_NEAR(target->startHitDistance, 0.5f, 1e-4);
    keys().KeyDown(Key::Right);
    Frames(30);
    keys().Tap(Key::Space);
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        EXPECT_NEAR(Target().y, 0.5f, 1e-4);
        // It runs before the hero in this scene, so it takes his x of the frame before.
        EXPECT_LE(Target().x, At().x);
        EXPECT_GT(Target().x, At().x - 0.03f);
    }
    keys().KeyUp(Key::Right);
}

TEST_F(CameraTargetTest, NeverMovesLeftAndTheLeftEdgeWallStopsTheHero) {
    keys().KeyDown(Key::Right);
    Frames(60);
    keys().KeyUp(Key::Right);
    Frames(30);
    float x = Target().x;
    keys().KeyDown(Key::Left);
    Frames(300);
    EXPECT_EQ(Target().x, x);
    // The camera follows the target exactly; the wall stands at its view's left edge.
    EXPECT_NEAR(Object("CameraWall").transform().position().x, x - 2.4f, 1e-3);
    EXPECT_TRUE(mover().collisions.left);
    EXPECT_NEAR(At().x, x - 2.4f + 0.1f + 0.07f, 0.02) << "held inside the view";
    keys().KeyUp(Key::Left);
}

TEST_F(CameraTargetTest, HaltsOverAWideGapAndFollowsAgainOnceTheHeroIsPastIt) {
    keys().KeyDown(Key::Right);
    keys().KeyDown(Key::F);
    float halted = 0;
    int haltedFrames = 0;
    for (int i = 0; i < 600 && At().x < 12; ++i) {
        Frames(1);
        float hx = At().x, tx = Target().x;
        if (hx > 5.2f && hx < 7.9f) {  // the hero is over the gap in the view's ground
            if (halted == 0) halted = tx;
            EXPECT_EQ(tx, halted) << "the view halts";
            ++haltedFrames;
        }
        if (hx > 8.1f) {
            EXPECT_NEAR(tx, hx, 0.03f) << "and follows again";
            EXPECT_NEAR(Target().y, 0.2f + 0.5f, 1e-4) << "at its height over the higher ground";
        }
    }
    EXPECT_GT(At().x, 12);
    EXPECT_GT(haltedFrames, 60);
    EXPECT_NEAR(halted, 5, 0.05);
    keys().KeyUp(Key::F);
    keys().KeyUp(Key::Right);
}

TEST_F(CameraTargetTest, StopsWhenTheHeroDies) {
    keys().KeyDown(Key::Right);
    Frames(30);
    PlayerController::isDead = true;
    float x = Target().x;
    Frames(60);
    EXPECT_GT(At().x, x + 0.5f) << "the body moves on";
    EXPECT_EQ(Target().x, x) << "the view stays";
    keys().KeyUp(Key::Right);
}

}  // namespace
}  // namespace hero_test
