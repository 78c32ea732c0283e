// The boss-theme zone: the first time the hero is above it the level music stops, the boss
// theme starts, the meter stops draining, the HUD's meter, lives and score are hidden and a
// clinging eggplant lets go; all only once. The boss theme stops at the hero's death.
#include "engine/audio/AudioSource.h"
#include "game/items/Eggplant.h"
#include "tests/game/enemies/BossArena.h"

namespace boss_test {
namespace {

struct BossTheme : BossArena {
    engine::AudioSource* theme = nullptr;
    engine::GameObject* music = nullptr;
    void LoadArena() {
        Load();
        theme = runner.Find("BossThemeManager")->GetComponent<engine::AudioSource>();
        music = runner.Find("SoundManager");
        ASSERT_NE(theme, nullptr);
        ASSERT_NE(music, nullptr);
    }
};

TEST_F(BossTheme, BeforeTheZoneTheLevelMusicPlaysAndTheBossThemeIsOff) {
    LoadArena();
    PlaceHero(5.8f);
    Frames(30);
    EXPECT_FALSE(theme->enabled());
    EXPECT_FALSE(theme->isPlaying());
    EXPECT_TRUE(music->activeSelf());
    EXPECT_TRUE(PlayerController::decreaseVitality);
    EXPECT_NE(runner.Find("VitalityMeter"), nullptr);
}

TEST_F(BossTheme, OverTheZoneTheFightBeginsForTheRestOfTheScene) {
    LoadArena();
    game::Eggplant::lockPlayer = true;
    PlaceHero(6, 3);  // in the air, 3 units above it
    Frames(1);
    EXPECT_TRUE(theme->enabled());
    EXPECT_TRUE(theme->isPlaying());
    EXPECT_FALSE(music->activeSelf()) << "the level music stops";
    EXPECT_FALSE(PlayerController::decreaseVitality);
    for (const char* name : {"VitalityMeter", "LifeIcon", "Score"})
        EXPECT_EQ(runner.Find(name), nullptr) << name << " hidden";
    EXPECT_FALSE(game::Eggplant::lockPlayer) << "the eggplant lets go";

    PlaceHero(8);
    int vitality = PlayerController::vitalityCount;
    Frames(60 * 10);
    EXPECT_EQ(PlayerController::vitalityCount, vitality) << "the meter no longer drains";
    EXPECT_TRUE(theme->isPlaying()) << "the boss theme loops";
}

TEST_F(BossTheme, PassingTheZoneTwiceStartsTheFightOnce) {
    LoadArena();
    PlaceHero(6);
    Frames(1);
    ASSERT_TRUE(theme->isPlaying());
    PlaceHero(3);
    Frames(5);
    // Whatever switched things back meanwhile, the second pass leaves it alone.
    music->SetActive(true);
    PlayerController::decreaseVitality = true;
    game::Eggplant::lockPlayer = true;
    PlaceHero(6);
    Frames(5);
    EXPECT_TRUE(music->activeSelf());
    EXPECT_TRUE(PlayerController::decreaseVitality);
    EXPECT_TRUE(game::Eggplant::lockPlayer);
    EXPECT_TRUE(theme->isPlaying());
}

struct ReachCase {
    float heroX, heroY;
    bool seen;
};

class ZoneReach : public BossTheme, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ZoneReach, TheZoneWatchesTenUnitsStraightUp) {
    const ReachCase& c = GetParam();
    LoadArena();
    PlaceHero(c.heroX, c.heroY);
    Frames(1);
    EXPECT_EQ(theme->enabled(), c.seen);
}

// The hero's box is 0.14 wide and 0.26 high about his centre.
INSTANTIATE_TEST_SUITE_P(BossTheme, ZoneReach,
                         ::testing::Values(ReachCase{6.06f, 0.13f, true}, ReachCase{5.94f, 0.13f, true},
                                           ReachCase{6.08f, 0.13f, false}, ReachCase{6, 9.9f, true},
                                           ReachCase{6, 10.2f, false}));

TEST_F(BossTheme, TheBossThemeStopsAtTheHerosDeath) {
    LoadArena();
    PlaceHero(6);
    Frames(1);
    ASSERT_TRUE(theme->isPlaying());
    PlayerController::isDead = true;
    Frames(1);
    EXPECT_FALSE(theme->enabled());
    EXPECT_FALSE(theme->isPlaying());
}

}  // namespace
}  // namespace boss_test
