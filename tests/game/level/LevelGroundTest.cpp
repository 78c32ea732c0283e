// The ground a map makes carries the hero's raycast mover as drawn: it walks up the slope
// tiles onto the plateau and down the mirrored one, and a one-way plank is jumped through
// from below and stood on from above.
#include <gtest/gtest.h>

#include "game/player/Controller2D.h"
#include "tests/support/SceneRunner.h"

using engine::Vector3;

namespace {

constexpr float kTile = 0.16f, kGroundTop = 3 * kTile, kHalfHeight = 0.15f;

struct LevelGroundTest : ::testing::Test {
    testing_support::SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/tiled"};
    game::Controller2D* hero = nullptr;
    void SetUp() override {
        ASSERT_TRUE(runner.Load("Level"));
        runner.Frames(1);
        hero = runner.Find("Hero")->GetComponent<game::Controller2D>();
        ASSERT_NE(hero, nullptr);
    }
    Vector3 At() const { return hero->transform().position(); }
};

TEST_F(LevelGroundTest, TheHeroWalksUpTheSlopeOverThePlateauAndDownAgain) {
    hero->transform().SetPosition({28 * kTile, kGroundTop + kHalfHeight + 0.001f, 0});
    bool climbed = false, descended = false;
    float highest = 0;
    for (int i = 0; i < 200 && At().x < 39 * kTile; ++i) {
        hero->Move({0.01f, -0.01f, 0});
        climbed = climbed || hero->collisions.climbingSlope;
        descended = descended || hero->collisions.descendingSlope;
        highest = std::max(highest, At().y);
        ASSERT_GT(At().y, kGroundTop) << "never sinks into the ground, at x " << At().x;
    }
    EXPECT_TRUE(climbed);
    EXPECT_TRUE(descended);
    EXPECT_NEAR(highest, kGroundTop + kTile + kHalfHeight, 0.02f) << "the plateau is one tile up";
    EXPECT_NEAR(At().y, kGroundTop + kHalfHeight, 0.02f) << "back on the ground past the slope down";
    EXPECT_GT(At().x, 38 * kTile);
}

TEST_F(LevelGroundTest, APlankIsJumpedThroughFromBelowAndStoodOnFromAbove) {
    const float plankTop = (17 - 10) * kTile;  // row 10 of 17
    hero->transform().SetPosition({41 * kTile, plankTop - 0.4f, 0});
    for (int i = 0; i < 20; ++i) hero->Move({0, 0.05f, 0});
    EXPECT_GT(At().y - kHalfHeight, plankTop) << "went up through it";
    for (int i = 0; i < 40; ++i) hero->Move({0, -0.02f, 0});
    EXPECT_TRUE(hero->collisions.below);
    EXPECT_NEAR(At().y - kHalfHeight, plankTop, 0.02f) << "landed on its top";
}

}  // namespace
