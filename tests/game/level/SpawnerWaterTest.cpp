// The platform spawner's rhythm and the water's splash.
#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/level/PlatformCreator.h"
#include "game/level/WaterSplash.h"
#include "tests/game/level/PlatformFixture.h"

namespace platform_test {
namespace {

struct SpawnerTest : PlatformTest {
    /// Frame numbers (from 1) at which the spawner gained a child, over `frames` frames.
    std::vector<int> Creations(engine::GameObject& spawner, int frames) {
        std::vector<int> at;
        std::vector<engine::SlotId> seen;
        for (int f = 1; f <= frames; ++f) {
            Frames(1);
            for (engine::Transform* child : spawner.transform().children()) {
                engine::SlotId id = child->gameObject().id();
                if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
                seen.push_back(id);
                at.push_back(f);
            }
        }
        return at;
    }
};

TEST_F(SpawnerTest, WithADelayOf2TheFirstComesAtOnceAndTheNextAbout2SecondsApart) {
    Load();
    engine::GameObject& spawner = Make("Spawner", 5, 0.5f);
    std::vector<int> at = Creations(spawner, 8 * 60);
    ASSERT_EQ(at.size(), 4u) << "at 0, 2, 4 and 6 s, give or take a frame each";
    EXPECT_EQ(at[0], 1) << "in its first frame";
    for (size_t i = 1; i < at.size(); ++i) {
        // 2 s is 120 frames; the wait ends on a frame and the next cycle starts in the next.
        EXPECT_GE(at[i] - at[i - 1], 120);
        EXPECT_LE(at[i] - at[i - 1], 122);
    }
}

TEST_F(SpawnerTest, ItsPlatformsStartAtItsPlaceRiseAndGoAsTheirTemplateSays) {
    Load();
    engine::GameObject& spawner = Make("Spawner", 5, 0.5f);
    Frames(1);
    ASSERT_EQ(spawner.transform().childCount(), 1u);
    engine::GameObject& first = spawner.transform().GetChild(0)->gameObject();
    engine::ObjectRef firstRef = first.ref();
    EXPECT_EQ(first.transform().position().x, 5.0f);
    EXPECT_NEAR(first.transform().position().y, 0.5f, 0.02f) << "made here, then moving up";
    Frames(60);
    EXPECT_NEAR(first.transform().position().y, 1.5f, 0.02f) << "1 unit/s up its 3-unit path";
    // "Spawned" destroys itself 3 s after its first moving frame.
    Frames(2 * 60 - 2);
    EXPECT_TRUE(firstRef) << "not yet";
    Frames(4);
    EXPECT_FALSE(firstRef) << "3 s after it first moved";
    EXPECT_EQ(spawner.transform().childCount(), 1u) << "the one made at 2 s rises on";
}

TEST_F(SpawnerTest, DestroyingTheSpawnerTakesItsPlatformsWithIt) {
    Load();
    engine::GameObject& spawner = Make("Spawner", 5, 0.5f);
    Frames(150);
    ASSERT_EQ(spawner.transform().childCount(), 2u);
    engine::ObjectRef child = spawner.transform().GetChild(0)->gameObject().ref();
    runner.scene().Destroy(spawner);
    Frames(1);
    EXPECT_FALSE(child);
}

TEST_F(SpawnerTest, WithoutATemplateItSaysSoAndMakesNothing) {
    Load();
    engine::GameObject& spawner = Make("Spawner", 5, 0.5f);
    spawner.GetComponent<game::PlatformCreator>()->platformPrefab = nullptr;
    Frames(300);
    EXPECT_EQ(spawner.transform().childCount(), 0u);
    EXPECT_TRUE(runner.scene().log().ContainsError("has no platformPrefab"));
}

struct WaterTest : PlatformTest {
    engine::AudioSource* splash = nullptr;
    void LoadWater() {
        Load();
        // 1 wide and 0.3 deep, centred at (4, 0.05), its floor the ground's: the hero standing
        // at x = 4 is in it up to his knees, at x = 6 clear of it.
        engine::GameObject& water = Make("Water", 4, 0.05f);
        splash = water.GetComponent<engine::AudioSource>();
        ASSERT_NE(splash, nullptr);
        Frames(2);
    }
};

TEST_F(WaterTest, TheHeroEnteringSplashes) {
    LoadWater();
    EXPECT_FALSE(splash->isPlaying());
    PlaceHero(4, 0);
    Frames(2);  // at least one physics step, in which the contact begins
    EXPECT_TRUE(splash->isPlaying());
    Frames(36);
    EXPECT_FALSE(splash->isPlaying()) << "half a second of splash, once, while he stays in";
}

TEST_F(WaterTest, TouchingItTwiceInQuickSuccessionRestartsTheSplash) {
    LoadWater();
    PlaceHero(4, 0);
    Frames(2);
    ASSERT_TRUE(splash->isPlaying());
    Frames(12);
    double into = splash->time();
    EXPECT_GT(into, 0.2);
    PlaceHero(6, 0);
    Frames(2);
    EXPECT_TRUE(splash->isPlaying()) << "leaving does not stop it";
    PlaceHero(4, 0);
    Frames(2);
    EXPECT_TRUE(splash->isPlaying());
    EXPECT_LT(splash->time(), 0.05) << "from its beginning again";
    Frames(24);
    EXPECT_TRUE(splash->isPlaying()) << "a whole splash from the second touch";
    Frames(8);
    EXPECT_FALSE(splash->isPlaying());
}

TEST_F(WaterTest, OnlyTheHeroSplashes) {
    LoadWater();
    Make("Crate", 4, 0.1f);  // on the hero's layer but not tagged "Player"
    Frames(4);
    EXPECT_FALSE(splash->isPlaying());
}

}  // namespace
}  // namespace platform_test
