// The pig, the snail, the spider and the skull.
#include <algorithm>
#include <vector>

#include "game/enemies/Pig.h"
#include "game/enemies/Skull.h"
#include "game/enemies/Snail.h"
#include "game/enemies/Spider.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

using game::Pig;
using game::Snail;
using game::Spider;

struct PigCase {
    const char* what;
    float x, y;  // placed
    bool diagonal;
    float seconds;
    float endX;         // expected x after `seconds` at 0.5 units/s
    float lowY, highY;  // the band its y stays in over the last second
};

class PigRows : public EnemyTest, public ::testing::WithParamInterface<PigCase> {};

TEST_P(PigRows, ItWalksLeftStraightOrUpTheSlopeAndBobsOnFlatGround) {
    const PigCase& c = GetParam();
    Load();
    ViewRightAt(c.x + 5);
    Pig& pig = Spawn<Pig>("Pig", c.x, c.y);
    pig.moveDiagonallyUp = c.diagonal;
    int frames = int(c.seconds * 60);
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        if (i >= frames - 60) {
            low = std::min(low, At(pig).y);
            high = std::max(high, At(pig).y);
        }
    }
    EXPECT_NEAR(At(pig).x, c.endX, 0.01);
    EXPECT_GE(low, c.lowY);
    EXPECT_LE(high, c.highY);
}

// The slope rises to the left by one unit in four from x = 40 to 36: the pig climbs it at
// exactly that rate while its 0.13-unit ray touches, so it stays within 0.13 above it.
INSTANTIATE_TEST_SUITE_P(
    Ground, PigRows,
    ::testing::Values(PigCase{"straight", 5, 0, false, 2, 4, 0, 0},
                      PigCase{"straight through a slope", 41, 0.5f, false, 2, 40, 0.5f, 0.5f},
                      PigCase{"bobbing on flat ground", 5, 0, true, 3, 3.5f, 0.12f, 0.14f},
                      PigCase{"up the slope", 40.5f, 0, true, 6, 37.5f, 0.5f, 0.76f}),
    [](const ::testing::TestParamInfo<PigCase>& info) { return std::to_string(info.index); });

TEST_F(EnemyTest, ASnailStepsInTheFrameItWakesThenEveryOneAndAHalfSeconds) {
    Load();
    ViewRightAt(0);
    Snail& snail = Spawn<Snail>("Snail", 3, 0);
    Frames(30);
    EXPECT_EQ(At(snail).x, 3) << "asleep out of view";
    ViewRightAt(3);
    std::vector<int> steps;
    float x = At(snail).x;
    for (int frame = 1; frame <= 200; ++frame) {
        Frames(1);
        if (At(snail).x != x) {
            EXPECT_NEAR(x - At(snail).x, 0.08f, 1e-5) << "one step of moveSpeed units";
            steps.push_back(frame);
            x = At(snail).x;
        }
    }
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0], 1) << "in the very frame it wakes";
    // 1.5 s of rest, then the next frame's update.
    EXPECT_GE(steps[1] - steps[0], 90);
    EXPECT_LE(steps[1] - steps[0], 92);
    EXPECT_EQ(steps[2] - steps[1], steps[1] - steps[0]);
}

struct SpiderCase {
    const char* what;
    float upY, downY;  // the end points, at the spider's x = 5
    float startY;
    float seconds;
    float endY;
};

class SpiderRows : public EnemyTest, public ::testing::WithParamInterface<SpiderCase> {};

TEST_P(SpiderRows, ItHeadsForTheUpperPointFirstThenShuttles) {
    const SpiderCase& c = GetParam();
    Load();
    engine::GameObject& up = runner.scene().CreateObject("Up");
    up.transform().SetPosition({5, c.upY, 0});
    engine::GameObject& down = runner.scene().CreateObject("Down");
    down.transform().SetPosition({5, c.downY, 0});
    Spider& spider = Spawn<Spider>("Spider", 5, c.startY);
    spider.upPos = &up;
    spider.downPos = &down;
    ViewRightAt(-20);  // the spider does not wait for the view
    Frames(int(c.seconds * 60));
    EXPECT_NEAR(At(spider).y, c.endY, 0.01);
    EXPECT_EQ(At(spider).x, 5);
}

// At 0.4 units/s: 1 s from 1.0 up to 1.4, 2 s down to 0.6, 1 s back up to 1.0 ...
INSTANTIATE_TEST_SUITE_P(Ground, SpiderRows,
                         ::testing::Values(SpiderCase{"rising first", 1.4f, 0.6f, 1.0f, 0.5f, 1.2f},
                                           SpiderCase{"at the top", 1.4f, 0.6f, 1.0f, 1.0f, 1.4f},
                                           SpiderCase{"on the way down", 1.4f, 0.6f, 1.0f, 2.0f, 1.0f},
                                           SpiderCase{"at the bottom", 1.4f, 0.6f, 1.0f, 3.0f, 0.6f},
                                           SpiderCase{"back up", 1.4f, 0.6f, 1.0f, 3.5f, 0.8f},
                                           SpiderCase{"both points in one place", 1.4f, 1.4f, 1.0f, 4.0f,
                                                      1.4f},
                                           SpiderCase{"starting on them", 1.4f, 1.4f, 1.4f, 2.0f, 1.4f}));

struct SensorCase {
    float heroX;  // the spider hangs at x = 5, its sensor line at 4.7
    float upY;    // the line reaches from upY down to upY - 2; the hero stands from 0 to 0.26
    bool moves;
};

class SpiderSensorRows : public EnemyTest, public ::testing::WithParamInterface<SensorCase> {};

TEST_P(SpiderSensorRows, WithMoveByTriggerItWaitsForTheHeroToCrossItsLine) {
    const SensorCase& c = GetParam();
    Load();
    engine::GameObject& up = runner.scene().CreateObject("Up");
    up.transform().SetPosition({5, c.upY, 0});
    engine::GameObject& down = runner.scene().CreateObject("Down");
    down.transform().SetPosition({5, c.upY + 0.5f, 0});
    Spider& spider = Spawn<Spider>("Spider", 5, c.upY - 0.2f);
    spider.upPos = &up;
    spider.downPos = &down;
    spider.moveByTrigger = true;
    ViewRightAt(10);  // well in view: the view does not matter
    PlaceHero(c.heroX);
    Frames(60);
    EXPECT_EQ(At(spider).y != c.upY - 0.2f, c.moves);
    EXPECT_EQ(spider.moveByTrigger, !c.moves);
}

INSTANTIATE_TEST_SUITE_P(Ground, SpiderSensorRows,
                         ::testing::Values(SensorCase{4.7f, 1.5f, true}, SensorCase{4.65f, 1.5f, true},
                                           SensorCase{4.6f, 1.5f, false}, SensorCase{4.8f, 1.5f, false},
                                           SensorCase{5.0f, 1.5f, false}, SensorCase{4.7f, 2.2f, true},
                                           SensorCase{4.7f, 2.3f, false}, SensorCase{4.7f, 0.1f, true}));

TEST_F(EnemyTest, ASkullNamesItselfAndNeverMoves) {
    Load();
    auto& skull = Spawn<game::Skull>("Skull", 1, 0);
    skull.gameObject().SetName("Placed Skull");
    Frames(60);
    EXPECT_EQ(skull.gameObject().name(), "Skull");
    EXPECT_TRUE(skull.allowMovement == false) << "it has no per-frame step, not even the wake-up test";
    EXPECT_EQ(At(skull).x, 1);
}

}  // namespace
}  // namespace enemy_test
