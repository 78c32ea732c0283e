// The level timer against frames of exactly 1/60 s on the real levels: it counts game time,
// so a pause and the intro card are left out and the assist speed's slower time is what
// counts; a bonus stage trip is part of the attempt; a death ends it, and the next start from
// checkpoint 0 is a new attempt; a start at a later checkpoint is timed but sets no record.
#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "game/controls/PlayPause.h"
#include "game/items/Key.h"
#include "game/player/PlayerController.h"
#include "game/progress/SettingsKeys.h"
#include "tests/game/records/RecordsFixture.h"

namespace {

using game::PlayerController;
using records_tests::AttemptOf;
using records_tests::kFrame;
using scenes_tests::MenuRunner;

const game::GameData kFresh{1, 1, 2, 0, 0, 0, 0, 0};

TEST(LevelTimer, CountsTheFramesOfTheLevelAndShowsThemToTheHundredth) {
    MenuRunner r;
    r.WriteRecord(kFresh);
    ASSERT_TRUE(r.Load("1-1"));
    r.Frames(150);
    EXPECT_NEAR(AttemptOf(r).time, 150 * kFrame, kFrame / 2);
    EXPECT_TRUE(AttemptOf(r).counts) << "begun at checkpoint 0";
    EXPECT_EQ(r.TextOf("Canvas/Timer"), "0:02.50");
}

TEST(LevelTimer, TheSettingsScreenHidesItAndTheGhost) {
    MenuRunner r;
    r.WriteRecord(kFresh);
    ASSERT_TRUE(r.Load("Settings"));
    r.Frames(1);
    EXPECT_EQ(r.TextOf("Canvas/Timer/Label"), "TIMER ON");
    EXPECT_EQ(r.TextOf("Canvas/Ghost/Label"), "GHOST ON");
    r.Tap("Canvas/Timer");
    r.Tap("Canvas/Ghost");
    EXPECT_EQ(r.TextOf("Canvas/Timer/Label"), "TIMER OFF");
    EXPECT_EQ(r.TextOf("Canvas/Ghost/Label"), "GHOST OFF");
    EXPECT_EQ(r.scene().settings().GetInt(game::keys::hideTimer), 1) << "stored at once";
    EXPECT_EQ(r.scene().settings().GetInt(game::keys::hideGhost), 1);
    ASSERT_TRUE(r.Load("1-1"));
    r.Frames(60);
    EXPECT_EQ(r.TextOf("Canvas/Timer"), "") << "hidden";
    EXPECT_NEAR(AttemptOf(r).time, 60 * kFrame, kFrame / 2) << "and timed all the same";
    ASSERT_TRUE(r.Load("Settings"));
    r.Frames(1);
    r.Tap("Canvas/Timer");
    EXPECT_EQ(r.TextOf("Canvas/Timer/Label"), "TIMER ON");
    EXPECT_EQ(r.scene().settings().GetInt(game::keys::hideTimer), 0);
}

TEST(LevelTimer, StandsStillWhilePausedAndOnTheIntroCard) {
    MenuRunner r;
    r.WriteRecord(kFresh);
    ASSERT_TRUE(r.Load("SceneLoader"));
    ASSERT_LT(r.RunUntilScene("1-1", 3), 3.0f);
    r.Frames(60);
    EXPECT_NEAR(AttemptOf(r).time, 60 * kFrame, kFrame * 1.5) << "the card's 2 s are not the level's";
    double before = AttemptOf(r).time;
    game::PlayPause::paused = true;
    r.Frames(2);  // the pause takes hold
    before = AttemptOf(r).time;
    r.Frames(300);
    EXPECT_EQ(AttemptOf(r).time, before) << "five paused seconds add nothing";
    game::PlayPause::paused = false;
    r.Frames(60);
    EXPECT_NEAR(AttemptOf(r).time, before + 60 * kFrame, kFrame * 1.5);
}

TEST(LevelTimer, TheAssistSpeedCountsGameTime) {
    MenuRunner r;
    r.WriteRecord(kFresh);
    r.scene().settings().SetInt(game::keys::assistSpeed, 60);
    ASSERT_TRUE(r.Load("1-1"));
    r.Frames(100);
    EXPECT_NEAR(AttemptOf(r).time, 100 * 0.6 * kFrame, 1e-3) << "100 frames at 60 % are 1 s of game time";
}

TEST(LevelTimer, ADeathEndsTheAttemptAndTheNextStartBeginsAnother) {
    MenuRunner r;
    r.WriteRecord(kFresh);
    ASSERT_TRUE(r.Load("1-1"));
    r.Frames(90);
    PlayerController::vitalityCount = 0;  // the meter runs out
    r.Frames(5);
    ASSERT_TRUE(PlayerController::isDead);
    const double atDeath = AttemptOf(r).time;
    EXPECT_FALSE(AttemptOf(r).running);
    r.Frames(120);
    EXPECT_EQ(AttemptOf(r).time, atDeath) << "the dying seconds are not timed";
    // The intro card, then the level again from checkpoint 0: a new attempt that may set a record.
    ASSERT_LT(r.RunUntilScene("SceneLoader", 5), 5.0f);
    ASSERT_LT(r.RunUntilScene("1-1", 3), 3.0f);
    r.Frames(30);
    EXPECT_TRUE(AttemptOf(r).running);
    EXPECT_TRUE(AttemptOf(r).counts);
    EXPECT_NEAR(AttemptOf(r).time, 30 * kFrame, kFrame * 1.5);
}

TEST(LevelTimer, AStartAtALaterCheckpointIsTimedButSetsNoRecord) {
    MenuRunner r;
    r.WriteRecord({1, 1, 2, 0, 2, 0, 0, 0});  // where the shortcut to 1-4 would start, say
    ASSERT_TRUE(r.Load("1-1"));
    r.Frames(60);
    EXPECT_NEAR(AttemptOf(r).time, 60 * kFrame, kFrame / 2);
    EXPECT_FALSE(AttemptOf(r).counts);
    records_tests::ReachExit(r);
    EXPECT_TRUE(PlayerController::levelCleared);
    EXPECT_FALSE(records_tests::RecordsOnDisk(r.dataDir()).levels["1-1"].bestTime);
    EXPECT_TRUE(records_tests::RecordsOnDisk(r.dataDir()).levels["1-1"].reached);
}

TEST(LevelTimer, ABonusStageTripIsPartOfTheAttempt) {
    MenuRunner r;
    r.WriteRecord({1, 2, 2, 0, 0, 0, 0, 0});
    ASSERT_TRUE(r.Load("1-2"));
    int frames = 1;
    r.Frames(1);
    // The key taken and the entrance reached: 0.5 s later the bonus stage loads.
    game::Key::enableBonusStage = true;
    engine::GameObject* entrance = r.Find("Bonus Entrance");
    ASSERT_NE(entrance, nullptr);
    engine::Vector3 at = entrance->transform().position();
    r.Find("Hero")->transform().SetPosition({at.x, at.y, 0});
    int inBonus = 0;
    // Into the bonus stage, a fall out of its view, and back into 1-2 at the entrance's checkpoint.
    while (frames < 60 * 20 && !(inBonus > 0 && r.SceneName() == "1-2")) {
        r.Frames(1);
        ++frames;
        if (r.SceneName() == "BonusStage") ++inBonus;
    }
    ASSERT_GT(inBonus, 60) << "the bonus stage was played";
    ASSERT_EQ(r.SceneName(), "1-2");
    r.Frames(30);
    frames += 30;
    EXPECT_TRUE(AttemptOf(r).counts) << "the attempt from checkpoint 0 goes on";
    EXPECT_NEAR(AttemptOf(r).time, frames * kFrame, 2 * kFrame);
    records_tests::ReachExit(r);
    ++frames;
    auto best = records_tests::RecordsOnDisk(r.dataDir()).levels["1-2"].bestTime;
    ASSERT_TRUE(best);
    EXPECT_NEAR(*best, frames * kFrame, 2 * kFrame) << "the best time holds the bonus stage's seconds";
}

}  // namespace
