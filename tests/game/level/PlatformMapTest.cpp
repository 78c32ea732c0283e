// Platforms, water and spawners placed in a Tiled map as a level designer places them: a
// platform's path drawn as a polyline, a pool as a rectangle, fields set by properties.
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/Register.h"
#include "game/level/LevelCheck.h"
#include "game/level/PlatformCreator.h"
#include "tests/game/level/PlatformFixture.h"
#include "tests/support/SceneRunner.h"

namespace platform_test {
namespace {

// Follows the drawn path from import to movement: first the local waypoints, then their world
// positions, then where the platform is after a known number of frames.
TEST_F(PlatformTest, APolylineInTheMapIsThePlatformsPath) {
    LoadLevel("Ferry", 1);
    engine::GameObject* ferry = runner.Find("Ferry");
    ASSERT_NE(ferry, nullptr);
    auto& p = *ferry->GetComponent<MovingPlatform>();
    // The polyline starts at the platform: 1 right, then 0.5 up (Tiled's y grows downwards).
    ASSERT_EQ(p.localWaypoints.size(), 3u);
    EXPECT_NEAR(p.localWaypoints[0].x, 0, 1e-5);
    EXPECT_NEAR(p.localWaypoints[0].y, 0, 1e-5);
    EXPECT_NEAR(p.localWaypoints[1].x, 1, 1e-5);
    EXPECT_NEAR(p.localWaypoints[1].y, 0, 1e-5);
    EXPECT_NEAR(p.localWaypoints[2].x, 1, 1e-5);
    EXPECT_NEAR(p.localWaypoints[2].y, 0.5f, 1e-5);
    EXPECT_EQ(p.waitTime, 0.25f);
    // World points are the local ones added to the platform's start: (2, 0.5) plus (1, 0.5) gives
    // (3, 1).
    ASSERT_EQ(p.globalWaypoints.size(), 3u);
    EXPECT_NEAR(p.globalWaypoints[2].x, 3, 1e-4);
    EXPECT_NEAR(p.globalWaypoints[2].y, 1, 1e-4);
    // 1 unit/s (the template's speed): along the first leg, a quarter-second pause, up.
    Frames(60);
    // 60 frames of 1/60 s at 1 unit/s cover the first leg, x 2 to 3. The 0.02 tolerance is a
    // little more than one frame's travel of about 0.017.
    EXPECT_NEAR(At(p).x, 3, 0.02f);
    EXPECT_NEAR(At(p).y, 0.5f, 1e-4);
    // 15 frames are the 0.25 s wait and 30 cover the 0.5 units up; the one left over allows for a
    // frame lost at a turn.
    Frames(15 + 31);
    EXPECT_NEAR(At(p).x, 3, 1e-4);
    EXPECT_NEAR(At(p).y, 1, 0.02f);
}

TEST_F(PlatformTest, ARectangleSizesThePoolAndAPropertySetsTheSpawnersDelay) {
    LoadLevel("Ferry", 1);
    engine::GameObject* pool = runner.Find("Pool");
    ASSERT_NE(pool, nullptr);
    engine::Bounds b = pool->GetComponent<engine::BoxCollider2D>()->bounds();
    EXPECT_NEAR(b.size().x, 1.6f, 1e-4);
    EXPECT_NEAR(b.size().y, 0.2f, 1e-4);
    EXPECT_NEAR(b.center.x, 3.8f, 1e-4);
    EXPECT_NEAR(b.center.y, 0.1f, 1e-4);
    engine::GameObject* lift = runner.Find("Lift");
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->GetComponent<game::PlatformCreator>()->delay, 1.5f);
    // 95 frames are about 1.58 s: past the second spawn at 1.5 s (frame 90) and well short of a
    // third at 3 s (frame 180). The made platforms are counted as children of the spawner.
    Frames(95);
    EXPECT_EQ(lift->transform().childCount(), 2u) << "at once and 1.5 s later";
}

// Runs on the project's own assets instead of the test fixtures, so it is a plain TEST with its
// own runner and does by hand the setup it needs.
TEST(ProjectPlatforms, TheShippedTemplatesCarryTheHeroAndSpawnOnTheShowScreen) {
    testing_support::SceneRunner runner(testing_support::SourceDir() / "assets");
    // Static game fields, such as the Key::enableBonusStage another test sets, outlive a single
    // test in the same process, so the reset comes before the load.
    game::ResetSharedState();
    ASSERT_TRUE(runner.Load("PlatformShow"));
    engine::GameObject* ferry = runner.Find("Ferry");
    engine::GameObject* hero = runner.Find("Hero");
    ASSERT_NE(ferry, nullptr);
    ASSERT_NE(hero, nullptr);
    // 2.5 s of play: the hero must have been carried the whole way, with his feet on the ferry's
    // top and his x matching the ferry's.
    runner.Frames(150);
    float top = ferry->GetComponent<engine::BoxCollider2D>()->bounds().max().y;
    float feet = hero->GetComponent<engine::BoxCollider2D>()->bounds().min().y;
    EXPECT_NEAR(feet, top, 1e-3) << "still riding";
    EXPECT_GT(ferry->transform().position().x, 2.3f) << "carried out over the pool";
    EXPECT_NEAR(hero->transform().position().x, ferry->transform().position().x, 1e-3);
    EXPECT_EQ(runner.Find("Spawner")->transform().childCount(), 2u);
    EXPECT_NE(runner.Find("Lift"), nullptr);
}

TEST_F(PlatformTest, TheLevelCheckerNamesPlatformsThatCannotMoveAndSpawnersThatMakeNothing) {
    game::LevelCheck c = game::CheckLevel(
        runner.engine(), testing_support::SourceDir() / "tests/fixtures/level/scenes/BadPlatforms.json");
    // The problems are joined so that a fragment may come from any of them; each fragment carries
    // its object's name along with the complaint, which still ties the two together.
    std::string all;
    for (const auto& p : c.problems) all += p + "\n";
    for (const char* fragment :
         {"\"One Waypoint\": field \"localWaypoints\": fewer than two waypoints",
          "\"One Point Twice\": field \"localWaypoints\": every waypoint is the same point",
          "\"Standing\": field \"speed\" is 0", "\"Empty Spawner\": field \"platformPrefab\": no template",
          "\"Hasty Spawner\": field \"delay\" is 0",
          "\"Short Rays\": field \"verticalRayCount\" is 4: a one-way platform casts 16 rays"})
        EXPECT_NE(all.find(fragment), std::string::npos) << fragment << " in:\n" << all;
    // Guards against false alarms: the quote is left open on purpose, so any reported object whose
    // name begins with Sound fails the test.
    EXPECT_EQ(all.find("\"Sound"), std::string::npos) << all;
}

}  // namespace
}  // namespace platform_test
