// Checkpoints: the vertical line that triggers them, one save per life, the exit and its
// bonus, and where the level restarts.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/Pot.h"
#include "game/items/Ring.h"
#include "game/player/PlayerController.h"
#include "game/progress/Checkpoint.h"
#include "game/progress/CheckpointManager.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveFile.h"
#include "game/progress/SaveManager.h"
#include "tests/game/progress/SavedRecord.h"
#include "tests/support/SceneRunner.h"

using game::GameData;
using game::PlayerController;
using testing_support::SceneRunner;

namespace {

std::filesystem::path Assets() {
    return testing_support::SourceDir() / "tests/fixtures/progress";
}

// Without a record to read, the result is filled with -1, which equals none of the records
// expected here. The comparison then fails in the normal way instead of the test reading an empty
// optional.
GameData OnDisk(const SceneRunner& r) {
    return progress_tests::SavedRecord(r).value_or(GameData{-1, -1, -1, -1, -1, -1, -1, -1});
}

struct CheckpointTest : ::testing::Test {
    SceneRunner runner{Assets()};
    engine::GameObject* hero = nullptr;
    void Open(const char* scene) {
        ASSERT_TRUE(runner.Load(scene));
        // The first frame lets the scene's objects start, which includes writing the save file.
        // The hero is looked up again at each call because a load replaces the scene's objects.
        runner.Frames(1);
        hero = runner.Find("Hero");
        ASSERT_NE(hero, nullptr);
    }
    // Moves him in one jump without passing the points between, then runs a frame so that the
    // checkpoints can notice him.
    void PutHero(float x, float y) {
        hero->transform().SetPosition({x, y, 0});
        runner.Frames(1);
    }
};

struct ReachCase {
    float heroY;
    bool saves;
};

class CheckpointReach : public CheckpointTest, public ::testing::WithParamInterface<ReachCase> {};

// At 10.2 his bottom is at 9.95, still within the 10 units, and at 10.3 it is at 10.05, just out
// of reach. At -1 his whole box lies below the checkpoint, which does not feel downwards.
TEST_P(CheckpointReach, TheHeroIsFeltUpTo10UnitsAboveTheCheckpoint) {
    Open("Checkpoints");
    PlayerController::score = 1234;
    PutHero(0, GetParam().heroY);
    // Two fields are compared, so the new checkpoint and the new score must reach the file
    // together or not at all.
    EXPECT_EQ(OnDisk(runner).checkPoint == 2, GetParam().saves);
    EXPECT_EQ(OnDisk(runner).score == 1234, GetParam().saves);
}

// The hero's box is 0.5 tall: its bottom is 0.25 below its centre.
INSTANTIATE_TEST_SUITE_P(Heights, CheckpointReach,
                         ::testing::Values(ReachCase{0.5f, true}, ReachCase{10.2f, true},
                                           ReachCase{10.3f, false}, ReachCase{-1.0f, false}));

TEST_F(CheckpointTest, ACheckpointSavesTheHerosStateOncePerLife) {
    Open("Checkpoints");
    PlayerController::score = 5000;
    PlayerController::lifeCount = 4;
    PlayerController::projectileNo = 2;
    game::Ring::ringCount = 2;
    PutHero(0, 0.5f);
    // The record names level 2, 4 lives, score 5000 and checkpoint 2, along with the weapon and
    // the rings set above.
    EXPECT_EQ(OnDisk(runner), (GameData{1, 2, 4, 5000, 2, 0, 2, 2}));
    PlayerController::score = 9000;
    // He leaves and comes back, so the checkpoint is touched afresh. The changed score would give
    // away a second save.
    PutHero(-3, 0.5f);
    PutHero(0, 0.5f);
    EXPECT_EQ(OnDisk(runner).score, 5000) << "passing again in the same life saves nothing";
    // A new life (the level loaded again) arms it again.
    Open("Checkpoints");
    // The score of 9000 is static and survives the load, so it is what the re-armed checkpoint
    // writes.
    PutHero(0, 0.5f);
    EXPECT_EQ(OnDisk(runner).score, 9000);
}

TEST_F(CheckpointTest, TheExitPaysTheBonusAdvancesTheRecordAndLeavesForTheTally) {
    Open("CheckpointsWithMusic");
    // Held as a reference because the exit destroys the music object, after which a plain pointer
    // would dangle.
    engine::ObjectRef music = runner.Find("SoundManager")->ref();
    PlayerController::score = 10000;
    PlayerController::vitalityCount = 8;
    game::Pot::potCollected = true;
    PutHero(50, 0.5f);
    EXPECT_TRUE(PlayerController::levelCleared);
    EXPECT_EQ(PlayerController::score, 15000)
        << "the eggplant's 5000; the vitality bonus is the tally's to show";
    // The record is ahead of the live score. It holds 10000 + 5000 + 8 * 300 = 17400 with the
    // vitality bonus, while the hero's own score stays at 15000. The level has moved from 2 to 3,
    // and the exit counts as checkpoint 4.
    EXPECT_EQ(OnDisk(runner), (GameData{1, 3, 0, 10000 + 5000 + 8 * 300, 4, 0, 0, 0}));
    EXPECT_EQ(runner.engine().settings().GetInt("vitalityCount"), 8);
    EXPECT_TRUE(runner.Find("Exit")->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_FALSE(music) << "the level music is gone";
    runner.Seconds(0.4f);
    EXPECT_FALSE(hero->GetComponent<engine::SpriteRenderer>()->enabled()) << "the hero's sprite is hidden";
    // Together with the 0.4 s above this makes 3.9 s, and the next step makes 4.1 s. The change of
    // scene is thus pinned to about 4 s after the exit.
    runner.Seconds(3.5f);
    EXPECT_EQ(runner.engine().activeSceneName(), "CheckpointsWithMusic") << "not yet";
    runner.Seconds(0.2f);
    EXPECT_EQ(runner.engine().activeSceneName(), "EndScene");
}

TEST_F(CheckpointTest, AnExitWithoutMusicPlaysNothingAndStillLeaves) {
    Open("Checkpoints");
    PlayerController::score = 100;
    PlayerController::vitalityCount = 3;
    PutHero(50, 0.5f);
    // Each unit of vitality pays 150 here, against 300 when 8 were left in the test above, so the
    // record holds 550.
    EXPECT_EQ(OnDisk(runner).score, 100 + 3 * 150);
    EXPECT_FALSE(runner.Find("Exit")->GetComponent<engine::AudioSource>()->isPlaying());
    runner.Seconds(4.1f);
    EXPECT_EQ(runner.engine().activeSceneName(), "EndScene");
}

// Checkpoints 0, 2, 3 and 4 move the hero and the camera's target to places of their own. For 1,
// and for the out-of-range 5 and -1, the expected positions equal those the scene itself gives.
TEST(CheckpointManager, PutsTheHeroAtTheStartPositionOfTheSavedCheckpoint) {
    struct Case {
        int checkPoint;
        float x, y, targetY;
    };
    // The scene places the hero at (-5, 0.5) and the target at (-5, 3).
    for (Case c :
         {Case{0, -10, 1, 1.5f}, Case{1, -5, 0.5f, 3}, Case{2, 10, 1.25f, 2.5f}, Case{3, 20, 1.5f, 3.5f},
          Case{4, 30, 1.75f, 4.5f}, Case{5, -5, 0.5f, 3}, Case{-1, -5, 0.5f, 3}}) {
        SCOPED_TRACE(c.checkPoint);
        SceneRunner runner{Assets()};
        ASSERT_TRUE(runner.Load("Checkpoints"));
        runner.Frames(1);  // the save holder writes the file
        auto* save = runner.Find("Canvas")->GetComponent<game::SaveManager>();
        // The first load provides a save holder whose checkpoint can be changed and written. The
        // second load then has to place the hero from the file.
        save->checkPoint = c.checkPoint;
        game::SaveData::SaveGame(*save);
        ASSERT_TRUE(runner.Load("Checkpoints"));
        runner.Frames(1);
        engine::Vector3 hero = runner.Find("Hero")->transform().position();
        engine::Vector3 target = runner.Find("Target")->transform().position();
        EXPECT_FLOAT_EQ(hero.x, c.x);
        EXPECT_FLOAT_EQ(hero.y, c.y);
        EXPECT_FLOAT_EQ(target.x, c.x);
        EXPECT_FLOAT_EQ(target.y, c.targetY);
    }
}

}  // namespace
