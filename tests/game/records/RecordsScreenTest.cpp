// The records screen of the title menu: every level the game holds, by stage, the reached
// ones with their best time, score and fruit; a reached level played again from it writes
// what the title's shortcuts write (two lives, the level at checkpoint 0, the rest kept),
// after the new-game warning when a game in progress would be lost, and ends the run from a
// new game; a level not reached cannot be chosen to play.
#include <gtest/gtest.h>

#include "engine/input/Key.h"
#include "game/scenes/Entry.h"
#include "game/scenes/RecordsPage.h"
#include "tests/game/records/RecordsFixture.h"

namespace {

using game::GameData;
using records_tests::MenuRunner;

struct RecordsScreen : ::testing::Test {
    testing_support::TempFolder data;
    void Open(MenuRunner& r, const GameData& save) {
        game::Records records;
        records.levels["1-1"] = {true, 135.417, 10100, 39, 39, 5};
        records.levels["1-2"] = {true, std::nullopt, 0, 0, 0, 0};
        records.runActive = true;
        records.runTime = 300;
        records_tests::WriteRecords(data.path(), records);
        r.WriteRecord(save);
        ASSERT_TRUE(r.Load("Entry"));
        r.Seconds(3);  // the title in place, the buttons up
        r.Tap("Canvas/Records");
        ASSERT_TRUE(r.Shown("Records Page"));
    }
};

TEST_F(RecordsScreen, ListsEveryLevelByStageWithTheRecordsOfTheReachedOnes) {
    MenuRunner r(data.path());
    Open(r, {1, 3, 2, 100, 0, 0, 0, 0});
    EXPECT_EQ(r.TextOf("Records Page/Level Column").substr(0, 16), "STAGE 1\n> 1-1\n  ");
    EXPECT_NE(r.TextOf("Records Page/Level Column").find("1-4"), std::string::npos)
        << "every level the game holds";
    EXPECT_EQ(r.TextOf("Records Page/Time Column").substr(0, 21), "\n2:15.41\nNOT CLEARED\n");
    EXPECT_EQ(r.TextOf("Records Page/Score Column").substr(0, 7), "\n10100\n");
    EXPECT_EQ(r.TextOf("Records Page/Fruit Column").substr(0, 10), "\n39 OF 39\n");
    EXPECT_EQ(r.TextOf("Records Page/Chosen"), "PLAY 1-1 AGAIN");
    r.Tap("Records Page/Back");
    EXPECT_FALSE(r.Shown("Records Page"));
}

TEST_F(RecordsScreen, AReplayWritesWhatAShortcutWritesAfterTheWarning) {
    MenuRunner r(data.path());
    const GameData save{3, 2, 1, 40000, 4, 1, 2, 1};  // a game in progress in stage 3
    Open(r, save);
    r.Tap("Records Page/Next");  // 1-2
    EXPECT_EQ(r.TextOf("Records Page/Chosen"), "PLAY 1-2 AGAIN");
    r.Tap("Records Page/Play");
    ASSERT_TRUE(r.Shown("Records Page/Replay Warning")) << "the game in progress would be lost";
    EXPECT_EQ(r.Record(), save) << "nothing written before the answer";
    r.Tap("Records Page/Replay Warning/Box/No");
    EXPECT_FALSE(r.Shown("Records Page/Replay Warning"));
    EXPECT_EQ(r.Record(), save);
    r.Tap("Records Page/Play");
    r.Tap("Records Page/Replay Warning/Box/Yes");
    // As Load14 writes its own level: lives 2, stage, level, checkpoint; score, pot, weapon, rings kept.
    const GameData replay{1, 2, 2, 40000, 0, 1, 2, 1};
    EXPECT_EQ(r.Record(), replay);
    {
        testing_support::TempFolder other;
        MenuRunner shortcut(other.path());
        shortcut.WriteRecord(save);
        ASSERT_TRUE(shortcut.Load("Entry"));
        shortcut.Frames(1);
        shortcut.Find("Menu")->GetComponent<game::Entry>()->Load14();
        GameData written = *shortcut.Record();
        EXPECT_EQ(written.levelNo, 4);
        written.levelNo = replay.levelNo;  // the shortcut's level and checkpoint are its own
        written.checkPoint = replay.checkPoint;
        EXPECT_EQ(written, replay) << "every other field as the shortcut writes it";
    }
    EXPECT_FALSE(records_tests::RecordsOnDisk(data.path()).runActive) << "no longer one run from a new game";
    EXPECT_LT(r.RunUntilScene("SceneLoader", 1), 1.0f);
    EXPECT_LT(r.RunUntilScene("1-2", 3), 3.0f);
}

TEST_F(RecordsScreen, WithNoGameInProgressTheReplayStartsAtOnce) {
    MenuRunner r(data.path());
    const GameData over{2, 1, -1, 8000, 0, 0, 1, 0};  // a game over
    Open(r, over);
    r.Tap("Records Page/Play");
    EXPECT_EQ(r.SceneName(), "SceneLoader") << "no warning: nothing to lose";
    EXPECT_EQ(r.Record(), (GameData{1, 1, 2, 8000, 0, 0, 1, 0}))
        << "the game over cost the level, not the game";
}

TEST_F(RecordsScreen, EscapeClosesTheWarningFirstThenThePage) {
    MenuRunner r(data.path());
    Open(r, {1, 3, 2, 100, 0, 0, 0, 0});
    r.Tap("Records Page/Play");
    ASSERT_TRUE(r.Shown("Records Page/Replay Warning"));
    r.Press(engine::Key::Escape);
    EXPECT_FALSE(r.Shown("Records Page/Replay Warning"));
    EXPECT_TRUE(r.Shown("Records Page"));
    r.Press(engine::Key::Escape);
    EXPECT_FALSE(r.Shown("Records Page"));
    EXPECT_EQ(r.SceneName(), "Entry");
    EXPECT_EQ(r.Record(), (GameData{1, 3, 2, 100, 0, 0, 0, 0}));
}

// On a copy of the game's assets with a level of stage 9 besides: the page shows one stage at
// a time, the chosen level's, and steps from the last level of one stage to the next stage.
TEST_F(RecordsScreen, ShowsAStageAtATime) {
    namespace fs = std::filesystem;
    testing_support::TempFolder assets;
    const fs::path real = testing_support::SourceDir() / "assets";
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "scenes")
            fs::create_directory_symlink(entry.path(), assets.path() / entry.path().filename());
    fs::create_directory(assets.path() / "scenes");
    for (const auto& entry : fs::directory_iterator(real / "scenes"))
        fs::create_symlink(entry.path(), assets.path() / "scenes" / entry.path().filename());
    fs::create_symlink(real / "scenes/1-1.json", assets.path() / "scenes/9-1.json");
    MenuRunner r(assets.path(), data.path());
    Open(r, {1, 3, -1, 100, 0, 0, 0, 0});
    const std::vector<std::string>& levels =
        r.FindAny("Records Page")->GetComponent<game::RecordsPage>()->levels();
    ASSERT_GE(levels.size(), 2u);
    EXPECT_EQ(levels.back(), "9-1") << "levels by stage, then by number";
    EXPECT_EQ(r.TextOf("Records Page/Level Column").find("9-1"), std::string::npos) << "stage 1's page";
    r.Tap("Records Page/Previous");  // round to the last level
    EXPECT_EQ(r.TextOf("Records Page/Level Column"), "STAGE 9\n> 9-1\n");
    EXPECT_EQ(r.TextOf("Records Page/Chosen"), "9-1 NOT REACHED YET");
    r.Tap("Records Page/Next");
    EXPECT_EQ(r.TextOf("Records Page/Level Column").substr(0, 14), "STAGE 1\n> 1-1\n");
}

TEST_F(RecordsScreen, ALevelNotReachedCannotBePlayed) {
    MenuRunner r(data.path());
    const GameData over{1, 2, -1, 0, 0, 0, 0, 0};
    Open(r, over);
    r.Tap("Records Page/Next");
    r.Tap("Records Page/Next");  // 1-3
    EXPECT_EQ(r.TextOf("Records Page/Chosen"), "1-3 NOT REACHED YET");
    r.Tap("Records Page/Play");
    r.Frames(10);
    EXPECT_EQ(r.SceneName(), "Entry");
    EXPECT_EQ(r.Record(), over);
}

}  // namespace
