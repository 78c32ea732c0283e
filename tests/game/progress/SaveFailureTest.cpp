// Saves that fail (a full disk, a folder where the temporary file goes): the write says so,
// the game plays on from the record in memory, and the record is written again at the next
// save or scene load. And the save file is read anew at each scene load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/runtime/Engine.h"
#include "game/player/PlayerController.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveFile.h"
#include "game/progress/SaveManager.h"
#include "tests/game/progress/SavedRecord.h"
#include "tests/support/SceneRunner.h"

namespace {

using game::GameData;
using game::PlayerController;
using testing_support::SceneRunner;

// Makes saves fail on purpose and compares the two places the record lives: OnDisk reads the save
// file back, while SaveData::LoadGame returns what the game goes by. Open loads the checkpoint
// scene and must come first, since PutHero needs its hero. With writes blocked or free, a save is
// then caused by putting the hero on a checkpoint or the exit, or by calling SaveGame directly.
// ErrorLines counts the log's error lines that contain a given text, which shows whether a run of
// failures was reported once.
int ErrorLines(SceneRunner& r, const std::string& fragment) {
    int n = 0;
    for (const auto& line : r.engine().log().Lines())
        n += line.level == engine::Log::Level::Error && line.text.find(fragment) != std::string::npos;
    return n;
}

struct SaveFailureTest : ::testing::Test {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/progress"};
    engine::GameObject* hero = nullptr;
    std::filesystem::path Blocker() { return runner.dataDir() / "save.sgd.tmp"; }
    // A folder where the temporary file of the next write goes: every write fails.
    void Block() { std::filesystem::create_directory(Blocker()); }
    void Unblock() { std::filesystem::remove(Blocker()); }
    void Open() {
        ASSERT_TRUE(runner.Load("Checkpoints"));
        runner.Frames(1);
        // The pointer belongs to the scene loaded here, so after another Load it must be looked up
        // again before PutHero is used.
        hero = runner.Find("Hero");
        ASSERT_NE(hero, nullptr);
    }
    void PutHero(float x) {
        hero->transform().SetPosition({x, 0.5f, 0});
        runner.Frames(1);
    }
    GameData OnDisk() {
        // A record that cannot be read becomes -1 in every field, so the checks can compare fields
        // without an optional in between.
        return progress_tests::SavedRecord(runner).value_or(GameData{-1, -1, -1, -1, -1, -1, -1, -1});
    }
    // Looked up on each call, so it is the current scene's manager even after a reload.
    game::SaveManager& Save() { return *runner.Find("Canvas")->GetComponent<game::SaveManager>(); }
};

TEST_F(SaveFailureTest, SaveGameSaysWhetherTheRecordReachedTheDisk) {
    Open();
    GameData before = OnDisk();
    Block();
    Save().score = 777;
    EXPECT_FALSE(game::SaveData::SaveGame(Save()));
    EXPECT_FALSE(game::SaveData::SaveGame(Save()));
    EXPECT_EQ(OnDisk(), before) << "the previous file stays whole";
    EXPECT_EQ(game::SaveData::LoadGame(runner.scene())->score, 777) << "the game reads the record in memory";
    EXPECT_EQ(ErrorLines(runner, "cannot write save file"), 1) << "a run of failures is logged once";
    Unblock();
    EXPECT_TRUE(game::SaveData::SaveGame(Save()));
    EXPECT_EQ(OnDisk().score, 777);
    EXPECT_TRUE(runner.engine().log().Contains("written again"));
    EXPECT_TRUE(game::SaveData::SaveGame(Save())) << "a record the file already holds is on the disk";
}

TEST_F(SaveFailureTest, ACheckpointWhoseWriteFailedKeepsItsRecordInMemoryUntilTheNextSceneLoadWritesIt) {
    Open();
    // Set before he touches the checkpoint, so that its record carries 3100 and 5 and can be told
    // from the older one in the file.
    PlayerController::score = 3100;
    PlayerController::lifeCount = 5;
    Block();
    PutHero(0);
    EXPECT_NE(OnDisk().checkPoint, 2);
    ASSERT_TRUE(game::SaveData::LoadGame(runner.scene()));
    EXPECT_EQ(game::SaveData::LoadGame(runner.scene())->checkPoint, 2) << "the game reads the new record";
    EXPECT_TRUE(game::SaveData::Failing(runner.scene()));
    // Away from the checkpoint he does not cause a fresh save once writes work, so the record that
    // reaches the disk must be the one kept in memory.
    PutHero(-3);  // the hero has moved on
    Unblock();
    runner.Frames(30);
    EXPECT_NE(OnDisk().checkPoint, 2) << "no write per frame: the next save or scene load tries";
    // The load has to write the pending record before it reads the file, or the older one would
    // come back.
    ASSERT_TRUE(runner.Load("Checkpoints"));
    EXPECT_EQ(OnDisk().checkPoint, 2);
    EXPECT_EQ(OnDisk().score, 3100);
    EXPECT_EQ(OnDisk().lifeCount, 5);
    EXPECT_FALSE(game::SaveData::Failing(runner.scene()));
    EXPECT_EQ(ErrorLines(runner, "cannot write save file"), 1);
}

TEST_F(SaveFailureTest, AnExitWhoseWriteFailedStillLeavesForTheTally) {
    Open();
    int levelBefore = OnDisk().levelNo;
    PlayerController::vitalityCount = 4;
    Block();
    PutHero(50);
    EXPECT_TRUE(PlayerController::levelCleared) << "the hero walks off as always";
    EXPECT_EQ(OnDisk().levelNo, levelBefore);
    // The two waits bracket the scene change: not yet after 3.9 s, done 0.2 s later.
    runner.Seconds(3.9f);
    EXPECT_EQ(runner.engine().activeSceneName(), "Checkpoints");
    runner.Seconds(0.2f);
    EXPECT_EQ(runner.engine().activeSceneName(), "EndScene");
    EXPECT_EQ(game::SaveData::LoadGame(runner.scene())->levelNo, levelBefore + 1);
    EXPECT_EQ(game::SaveData::LoadGame(runner.scene())->checkPoint, 4);
    EXPECT_EQ(OnDisk().levelNo, levelBefore) << "the disk still refuses it";
}

TEST_F(SaveFailureTest, AFileReplacedOutsideTheGameIsReadAtTheNextSceneLoad) {
    Open();
    // A separate log keeps this write, which stands for one made outside the game, out of the
    // game's own log.
    engine::Log quiet;
    quiet.SetEcho(false);
    GameData other{3, 2, 7, 4200, 0, 0, 1, 0};
    ASSERT_TRUE(game::WriteSaveFile(runner.dataDir() / "save.sgd", other, quiet));
    // No write is pending here, so the file wins over the record in memory, the reverse of the
    // failed checkpoint above.
    ASSERT_TRUE(runner.Load("Checkpoints"));
    runner.Frames(1);
    EXPECT_EQ(Save().ToGameData(), other);
    EXPECT_EQ(game::SaveData::LoadGame(runner.scene()), other);
}

TEST_F(SaveFailureTest, AFileRemovedOutsideTheGameIsMadeAgainAtTheNextSceneLoad) {
    Open();
    std::filesystem::remove(runner.dataDir() / "save.sgd");
    ASSERT_TRUE(runner.Load("Checkpoints"));
    runner.Frames(1);
    EXPECT_TRUE(std::filesystem::exists(runner.dataDir() / "save.sgd"));
    EXPECT_EQ(OnDisk(), Save().ToGameData());
}

TEST_F(SaveFailureTest, ASecondDamagedSaveIsKeptBesideTheFirstAndALinkAtTheTemporaryNameIsNotFollowed) {
    const std::filesystem::path file = runner.dataDir() / "save.sgd";
    for (int n = 1; n <= 2; ++n) {
        // The temporary stream closes at the end of the statement, so the damaged text is in the
        // file before the load reads it.
        std::ofstream(file, std::ios::binary) << "damaged save " << n;
        ASSERT_TRUE(runner.Load("Checkpoints"));
        runner.Frames(1);
    }
    std::stringstream first, second;
    first << std::ifstream(runner.dataDir() / "save.sgd.bad").rdbuf();
    second << std::ifstream(runner.dataDir() / "save.sgd.bad.2").rdbuf();
    EXPECT_EQ(first.str(), "damaged save 1");
    EXPECT_EQ(second.str(), "damaged save 2");
    EXPECT_TRUE(runner.engine().log().ContainsError("it is kept as " + (file.string() + ".bad.2")));

    // A link planted where the next save's temporary file goes.
    testing_support::TempFolder elsewhere;
    const std::filesystem::path victim = elsewhere.path() / "victim";
    std::ofstream(victim) << "not the game's";
    std::filesystem::create_symlink(victim, runner.dataDir() / "save.sgd.tmp");
    // The changed score makes the record differ from the file's, so SaveGame has something new to
    // write while the link is in the way.
    Save().score = 4242;
    EXPECT_TRUE(game::SaveData::SaveGame(Save()));
    std::stringstream untouched;
    untouched << std::ifstream(victim).rdbuf();
    EXPECT_EQ(untouched.str(), "not the game's");
    // symlink_status looks at the entry itself, so this also fails if the link was renamed into
    // place as the save file.
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular);
    EXPECT_EQ(OnDisk().score, 4242);
}

}  // namespace
