// A data folder whose writes fail (a full or locked disk): the record in memory is the game's
// truth, so the exit still leads to the tally and the next level and a death still costs its
// life; the level HUD and every card say that progress cannot be saved, and why; once the
// disk takes writes again, the file holds the newest record.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "game/player/PlayerController.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveFileCache.h"
#include "tests/game/scenes/MenuRunner.h"

namespace {

using game::GameData;
using game::PlayerController;
using scenes_tests::MenuRunner;

/// Puts the hero on 1-1's exit for a frame.
void ReachExit(MenuRunner& r) {
    engine::GameObject* exit = r.Find("Exit");
    ASSERT_NE(exit, nullptr);
    engine::Vector3 at = exit->transform().position();
    r.Find("Hero")->transform().SetPosition({at.x, at.y + 1, 0});
    r.Frames(1);
}

struct FullDiskTest : ::testing::Test {
    MenuRunner r;
    // A folder where the temporary file of every write goes: no save reaches the disk.
    std::filesystem::path Blocker() { return r.dataDir() / "save.sgd.tmp"; }
    void Block() { std::filesystem::create_directories(Blocker() / "in-the-way"); }
    void Unblock() { std::filesystem::remove_all(Blocker()); }
    bool NoticeShown() {
        engine::GameObject* banner = r.FindAny("Canvas/SaveNotice/Banner");
        return banner && banner->activeInHierarchy();
    }
    std::string Reason() { return r.TextOf("Canvas/SaveNotice/Banner/Reason"); }
};

TEST_F(FullDiskTest, TheGameGoesOnFromTheRecordInMemoryAndTheFileCatchesUpOnceWritesSucceed) {
    const GameData start{1, 1, 1, 2000, 0, 0, 0, 0};
    r.WriteRecord(start);
    ASSERT_TRUE(r.Load("1-1"));
    r.Frames(1);
    EXPECT_FALSE(NoticeShown()) << "nothing to say while saves succeed";

    Block();
    PlayerController::vitalityCount = 6;
    ReachExit(r);
    EXPECT_TRUE(PlayerController::levelCleared);
    r.Frames(1);
    EXPECT_TRUE(NoticeShown()) << "the level HUD says it at once";
    EXPECT_EQ(r.TextOf("Canvas/SaveNotice/Banner/Line"), "PROGRESS CANNOT BE SAVED");
    EXPECT_FALSE(Reason().empty());
    EXPECT_EQ(r.Record(), start) << "the file keeps the last record the disk took";

    // The exit leads on as always: the tally, the intro card of 1-2, 1-2 itself.
    EXPECT_LT(r.RunUntilScene("EndScene", 4.5f), 4.2f);
    r.Frames(1);
    EXPECT_TRUE(NoticeShown()) << "on the tally";
    EXPECT_LT(r.RunUntilScene("SceneLoader", 60), 60.0f);
    r.Frames(1);
    EXPECT_TRUE(NoticeShown()) << "on the intro card";
    EXPECT_EQ(r.TextOf("Canvas/Stage/Level"), "2");
    EXPECT_LT(r.RunUntilScene("1-2", 3), 3.0f);
    r.Frames(1);
    EXPECT_TRUE(NoticeShown()) << "in the next level";
    ASSERT_TRUE(game::SaveData::LoadGame(r.scene()));
    EXPECT_EQ(game::SaveData::LoadGame(r.scene())->levelNo, 2);
    const int32_t lives = PlayerController::lifeCount;
    EXPECT_EQ(lives, 1);

    // Two deaths: the first costs a life and leads to the intro card, the second ends the game.
    for (int death = 0; death < 2; ++death) {
        SCOPED_TRACE(death);
        PlayerController::lifeCount -= 1;
        PlayerController::isDead = true;
        r.Frames(1);
        EXPECT_EQ(game::SaveData::LoadGame(r.scene())->lifeCount, lives - 1 - death);
        const char* next = death == 0 ? "SceneLoader" : "GameOver";
        EXPECT_LT(r.RunUntilScene(next, 4.5f), 4.2f);
        r.Frames(1);
        EXPECT_TRUE(NoticeShown()) << "on " << next;
        if (death == 0) {
            EXPECT_LT(r.RunUntilScene("1-2", 3), 3.0f);
            r.Frames(1);
            EXPECT_EQ(PlayerController::lifeCount, lives - 1) << "the death was not free";
        }
    }
    EXPECT_EQ(r.Record(), start) << "nothing reached the disk all along";

    // The disk takes writes again: the next scene change writes the newest record.
    Unblock();
    r.engine().LoadSceneAsync("Entry");
    r.Frames(2);
    ASSERT_EQ(r.SceneName(), "Entry");
    std::optional<GameData> saved = r.Record();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->levelNo, 2);
    EXPECT_EQ(saved->lifeCount, -1);
    EXPECT_EQ(saved->score, 2000 + 6 * 150);
    EXPECT_FALSE(game::SaveData::Failing(r.scene()));
    EXPECT_TRUE(r.engine().log().Contains("written again"));
}

TEST(FullDiskQuitTest, ARecordStillOnlyInMemoryIsWrittenWhenTheGameQuits) {
    testing_support::TempFolder data;
    {
        MenuRunner game(data.path());
        game.WriteRecord({1, 1, 2, 0, 0, 0, 0, 0});
        ASSERT_TRUE(game.Load("1-1"));
        game.Frames(1);
        std::filesystem::create_directory(data.path() / "save.sgd.tmp");
        ReachExit(game);
        EXPECT_EQ(game.Record()->levelNo, 1);
        std::filesystem::remove(data.path() / "save.sgd.tmp");
    }  // the game quits
    MenuRunner next(data.path());
    EXPECT_EQ(next.Record()->levelNo, 2);
}

TEST(SaveFailureReasonTest, ThePlayerIsToldWhyInHisOwnWords) {
    EXPECT_EQ(game::SaveFailureReason(ENOSPC), "THE DISK IS FULL");
    EXPECT_EQ(game::SaveFailureReason(EROFS), "THE SAVE FOLDER IS READ-ONLY");
    EXPECT_EQ(game::SaveFailureReason(EACCES), "THE GAME MAY NOT WRITE TO ITS SAVE FOLDER");
    EXPECT_NE(game::SaveFailureReason(EISDIR).find("CANNOT BE WRITTEN"), std::string::npos);
}

}  // namespace
