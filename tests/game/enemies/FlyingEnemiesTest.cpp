// The bat, the crow, the snake and its shot.
#include <algorithm>
#include <cmath>

#include "game/enemies/Bat.h"
#include "game/enemies/Crow.h"
#include "game/enemies/Snake.h"
#include "game/enemies/SnakeProjectile.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

using game::Bat;

// The view's right edge stands at 0 and the bat at x = 5, so it stays asleep for the whole run.
// Its x is compared exactly, since hovering must not shift it sideways at all, and two seconds are
// long enough for the bob to reach both of its ends.
TEST_F(EnemyTest, ABatBobsInPlaceUntilItWakes) {
    Load();
    ViewRightAt(0);
    Bat& bat = Spawn<Bat>("Bat", 5, 1);
    // Both start outside the heights expected here, so the first frame replaces them.
    float low = 9, high = -9;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        low = std::min(low, At(bat).y);
        high = std::max(high, At(bat).y);
        EXPECT_EQ(At(bat).x, 5);
    }
    EXPECT_FLOAT_EQ(low, 1);
    EXPECT_FLOAT_EQ(high, 1.15f);
}

struct BatCase {
    const char* what;
    float x;  // placed at y = 1; the ground ends at x = -100
    bool lands;
};

class BatRows : public EnemyTest, public ::testing::WithParamInterface<BatCase> {};

TEST_P(BatRows, AWokenBatDivesTwoDownForOneLeftThenHopsAlongTheGround) {
    const BatCase& c = GetParam();
    Load();
    // The edge follows the row's x, as the two rows lie over a hundred units apart. Three units
    // inside the view, the bat wakes at once in either.
    ViewRightAt(c.x + 3);
    Bat& bat = Spawn<Bat>("Bat", c.x, 1);
    Frames(1);
    engine::Vector3 start = At(bat);
    // 0.6 units/s left and 1.2 down: the 0.17-unit ray meets the ground after about 0.69 s.
    Frames(30);
    // After half a second the bat is about 0.3 left and 0.6 down, near y = 0.4, so the ray has not
    // met the ground yet and the slope is that of the dive alone.
    engine::Vector3 diving = At(bat);
    EXPECT_NEAR((start.y - diving.y) / (start.x - diving.x), 2, 1e-3);
    // That makes 1.5 s of diving: over the void 1 - 1.2 * 1.5 gives about -0.8, while over the
    // ground the hops have already begun.
    Frames(60);
    if (!c.lands) {
        EXPECT_LT(At(bat).y, -0.5f) << "no ground within 0.17: it keeps diving";
        return;
    }
    float landY = 0.17f;
    float low = 9, high = -9, x = At(bat).x;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        low = std::min(low, At(bat).y);
        high = std::max(high, At(bat).y);
    }
    // The dive covers 0.02 units a frame, so the bat can sink that far past the ray's length
    // before the contact is noticed.
    EXPECT_GT(low, landY - 0.03f);
    EXPECT_LE(low, landY + 1e-4f);
    EXPECT_NEAR(high - low, 0.1f, 1e-3) << "0.1 up, 0.1 down";
    // Each hop is 0.2 left and 0.1 up or down: about 0.224 units at 0.6 units/s.
    EXPECT_NEAR(x - At(bat).x, 2 * 0.6f * 0.2f / std::sqrt(0.05f), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Flying, BatRows,
                         ::testing::Values(BatCase{"over the ground", 5, true},
                                           BatCase{"over the void", -100.5f, false}));

TEST_F(EnemyTest, ABatKilledWhileHoveringOutOfViewDropsWithTheDeathJump) {
    Load();
    ViewRightAt(0);
    Bat& bat = Spawn<Bat>("Bat", 1.5f, 1);
    Frames(1);
    // If the bat were awake, its own dive could explain the fall checked at the end.
    ASSERT_FALSE(bat.allowMovement);
    Throw(bat.gameObject());
    Frames(6);
    EXPECT_NEAR(bat.rb->velocity().x, 1.4f, 1e-4) << "away from the hero on its left";
    Frames(60);
    EXPECT_LT(At(bat).y, 0.5f);
}

struct WaveCase {
    const char* tpl;
    float speed;      // units/s to the left
    float firstSign;  // the first swing: -1 down, +1 up
    float turnAt;     // seconds to the first turning point of the wave
};

class WaveRows : public EnemyTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(WaveRows, TheCrowsFirstSwingGoesDownTheShotsUp) {
    const WaveCase& c = GetParam();
    Load();
    ViewRightAt(10);
    engine::GameObject& flyer = Make(c.tpl, 5, 1.2f);
    Frames(1);
    engine::Vector3 start = flyer.transform().position();
    float extreme = start.y;
    int extremeFrame = 0;
    for (int frame = 1; frame <= 70; ++frame) {
        Frames(1);
        float y = flyer.transform().position().y;
        // Multiplying by the sign lets one comparison serve both directions: for the crow (-1) a
        // lower y counts as a new extreme, for the shot (+1) a higher one. The last frame to set a
        // record is the turning point.
        if ((y - extreme) * c.firstSign > 0) {
            extreme = y;
            extremeFrame = frame;
        }
    }
    EXPECT_NEAR(start.x - flyer.transform().position().x, c.speed * 70 / 60.0f, 1e-3);
    EXPECT_GT((extreme - start.y) * c.firstSign, 0.1f);
    // The factor moves at 4 per second from 0.1 to the bound and back: it turns at h + 0.25 s.
    EXPECT_NEAR(extremeFrame / 60.0f, c.turnAt, 2.5f / 60);
}

INSTANTIATE_TEST_SUITE_P(Flying, WaveRows,
                         ::testing::Values(WaveCase{"Crow", 0.8f, -1, 0.5f + 0.25f},
                                           WaveCase{"SnakeProjectile", 0.75f, +1, 0.3f + 0.25f}));

TEST_F(EnemyTest, ACrowWaitsForTheView) {
    Load();
    ViewRightAt(0);
    auto& crow = Spawn<game::Crow>("Crow", 5, 1);
    Frames(60);
    EXPECT_EQ(At(crow), (engine::Vector3{5, 1, 0}));
}

TEST_F(EnemyTest, TheSnakeWaitsForTheHammerAndThenSpitsOnceWhereverTheViewIs) {
    Load();
    ViewRightAt(10);
    auto& snake = Spawn<game::Snake>("Snake", 3, 0);
    // The snake is awake and in view during both passes, so the weapon number alone holds the shot
    // back.
    for (int weapon : {0, 2}) {
        PlayerController::projectileNo = weapon;
        Frames(60);
        EXPECT_TRUE(Gone("SnakeProjectile")) << "no shot with weapon " << weapon;
    }
    ASSERT_TRUE(snake.allowMovement);
    ViewRightAt(-30);  // left behind
    PlayerController::projectileNo = 1;
    Frames(1);
    ASSERT_FALSE(Gone("SnakeProjectile"));
    // The shot is still exactly at the snake's x, as it has not yet moved in the frame that made
    // it.
    EXPECT_EQ(runner.Find("SnakeProjectile")->transform().position().x, 3);
    Frames(60);
    EXPECT_EQ(runner.scene().FindGameObjectsWithTag("Enemy").size(), 2u)
        << "the snake and one shot, never two";
}

TEST_F(EnemyTest, TheShotIsGoneEightSecondsAfterItWasSpitWhateverItTouched) {
    Load();
    auto& shot = Make("SnakeProjectile", 1, 0.2f);
    Frames(1);
    PlayerController::score = 0;
    Throw(shot);
    EXPECT_EQ(PlayerController::score, 0) << "the hero's weapons pass through it";
    EXPECT_FALSE(Gone("SnakeProjectile"));
    // One frame after the spawn and two inside Throw have already run, hence the 3: the shot is
    // now 474 frames old, or 7.9 s. The nine frames after that take it to 8.05 s, just past its
    // end.
    Frames(int(7.9f * 60) - 3);
    EXPECT_FALSE(Gone("SnakeProjectile"));
    Frames(9);
    EXPECT_TRUE(Gone("SnakeProjectile"));
}

}  // namespace
}  // namespace enemy_test
