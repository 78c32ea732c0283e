// The records a cleared level leaves: a new best replaces the old only when it is faster, the
// best score and fruit are the best of the clears; the tally shows the clear's figures; a
// damaged records file is kept aside numbered, the game goes on with empty records and the
// save file is left as it was; a disk that refuses the records holds nothing up and the file
// catches up at the next scene load; a new game's run ends at the outro with the whole game's
// time.
#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "game/player/PlayerController.h"
#include "tests/game/records/RecordsFixture.h"

namespace {

using game::PlayerController;
using records_tests::kFrame;
using records_tests::MenuRunner;
using records_tests::RecordsOnDisk;

/// One run of 1-1 from its start on `dataDir`: `frames` frames of play, the fruit named
/// `fruit` taken if given, then the exit.
void ClearAfter(const std::filesystem::path& dataDir, int frames, int32_t startScore = 0,
                bool takeFruit = false) {
    MenuRunner r(dataDir);
    r.WriteRecord({1, 1, 2, startScore, 0, 0, 0, 0});
    ASSERT_TRUE(r.Load("1-1"));
    r.Frames(frames);
    if (takeFruit) {
        engine::GameObject* fruit = r.scene().FindWithTag("Fruit");
        ASSERT_NE(fruit, nullptr);
        engine::Vector3 at = fruit->transform().position();
        r.Find("Hero")->transform().SetPosition(at);
        r.Frames(2);
    }
    PlayerController::vitalityCount = 4;
    records_tests::ReachExit(r);
}

TEST(RecordBook, ANewBestReplacesTheOldOnlyWhenFaster) {
    testing_support::TempFolder data;
    struct Clear {
        int frames;
        double best;  // the best time after it, in frames
    } clears[] = {{200, 200}, {400, 200}, {201, 200}, {120, 120}};
    for (const Clear& c : clears) {
        SCOPED_TRACE(c.frames);
        ClearAfter(data.path(), c.frames);
        game::LevelRecord level = RecordsOnDisk(data.path()).levels["1-1"];
        EXPECT_TRUE(level.reached);
        ASSERT_TRUE(level.bestTime);
        EXPECT_NEAR(*level.bestTime, c.best * kFrame, kFrame * 1.01);
    }
}

TEST(RecordBook, TheBestScoreAndFruitAreTheBestOfTheClears) {
    testing_support::TempFolder data;
    ClearAfter(data.path(), 100, 5000, true);  // fruit taken: 1 of the map's, its points gained
    game::LevelRecord first = RecordsOnDisk(data.path()).levels["1-1"];
    EXPECT_EQ(first.fruit, 1);
    EXPECT_GT(first.fruitTotal, 1);
    const int64_t gained = first.bestScore;
    EXPECT_GE(gained, 50 + 4 * 150) << "the fruit and the vitality bonus, not the score brought in";
    EXPECT_LT(gained, 5000);
    ClearAfter(data.path(), 60, 9000, false);  // faster, nothing taken
    game::LevelRecord second = RecordsOnDisk(data.path()).levels["1-1"];
    EXPECT_LT(*second.bestTime, *first.bestTime);
    EXPECT_EQ(second.bestScore, gained) << "the best score stays";
    EXPECT_EQ(second.fruit, 1) << "and so does the most fruit";
}

TEST(RecordBook, TheTallyShowsTheFiguresOfTheClear) {
    testing_support::TempFolder data;
    double firstTime = 0;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        MenuRunner r(data.path());
        r.WriteRecord({1, 1, 2, 0, 0, 0, 0, 0});
        ASSERT_TRUE(r.Load("1-1"));
        const int frames = pass == 0 ? 300 : 180;
        r.Frames(frames);
        const int32_t fruitTotal = records_tests::AttemptOf(r).fruitTotal;
        records_tests::ReachExit(r);
        const double time = game::RecordBook::Of(r.scene()).lastResult()->time;
        EXPECT_NEAR(time, frames * kFrame, kFrame * 1.01);
        ASSERT_LT(r.RunUntilScene("EndScene", 4.5f), 4.5f);
        r.Frames(1);
        EXPECT_EQ(r.TextOf("Canvas/Time"), "TIME " + game::FormatTime(time));
        EXPECT_EQ(r.TextOf("Canvas/Fruit"), "FRUIT 0 OF " + std::to_string(fruitTotal));
        EXPECT_EQ(r.TextOf("Canvas/Enemies"), "ENEMIES 0");
        EXPECT_EQ(r.TextOf("Canvas/Eggs"), "EGGS 0");
        if (pass == 0) {
            firstTime = time;
            EXPECT_EQ(r.TextOf("Canvas/Best"), "FIRST CLEAR");
            EXPECT_FALSE(r.Shown("Canvas/New Record"));
        } else {
            EXPECT_EQ(r.TextOf("Canvas/Best"), "BEST " + game::FormatTime(firstTime)) << "the best it beat";
            EXPECT_TRUE(r.Shown("Canvas/New Record")) << "3 s faster than the first clear";
        }
        // The figures stand still while the tally counts, and its timings are its own.
        EXPECT_LT(r.RunUntilScene("SceneLoader", 20), 20.0f);
    }
}

TEST(RecordBook, ADamagedRecordsFileIsKeptAsideNumberedAndTheSaveIsUntouched) {
    testing_support::TempFolder data;
    const auto records = data.path() / "records.json";
    const auto save = data.path() / "save.sgd";
    for (int damage = 1; damage <= 2; ++damage) {
        SCOPED_TRACE(damage);
        const std::string garbage =
            "{\"format\": 1, \"levels\": {\"1-1\": {\"reached\": tr" + std::to_string(damage);
        ASSERT_TRUE(engine::WriteFileAtomically(records, garbage));
        MenuRunner r(data.path());
        r.WriteRecord({1, 3, 1, 777, 2, 1, 1, 2});
        std::vector<uint8_t> saveBefore = *engine::ReadWholeFile(save);
        // The title's records screen reads the records; the title itself writes no save.
        ASSERT_TRUE(r.Load("Entry"));
        r.Seconds(3);
        r.Tap("Canvas/Records");
        EXPECT_EQ(r.TextOf("Records Page/Time Column").substr(0, 13), "\nNOT REACHED\n") << "empty records";
        const auto aside = data.path() / (damage == 1 ? "records.json.bad" : "records.json.bad.2");
        auto kept = engine::ReadWholeFile(aside);
        ASSERT_TRUE(kept) << aside << " holds the damaged file";
        EXPECT_EQ(std::string(kept->begin(), kept->end()), garbage);
        if (damage == 2) {
            auto first = engine::ReadWholeFile(data.path() / "records.json.bad");
            ASSERT_TRUE(first);
            EXPECT_EQ(std::string(first->begin(), first->end()).back(), '1') << "the earlier one stays";
        }
        EXPECT_EQ(*engine::ReadWholeFile(save), saveBefore) << "the save file is not the records' business";
        // The game goes on: the next level reached starts new records.
        r.Tap("Records Page/Back");
        r.Tap("Canvas/Continue");
        ASSERT_LT(r.RunUntilScene("1-3", 4), 4.0f);
        r.Frames(2);
        EXPECT_TRUE(RecordsOnDisk(data.path()).levels["1-3"].reached);
        EXPECT_EQ(RecordsOnDisk(data.path()).levels.size(), 1u);
    }
}

TEST(RecordBook, ARefusedWriteKeepsTheRecordsInMemoryAndTheFileCatchesUpAtASceneLoad) {
    testing_support::TempFolder data;
    // A folder where the temporary file of every records write goes: none reaches the disk.
    const auto blocker = data.path() / "records.json.tmp";
    std::filesystem::create_directories(blocker / "in-the-way");
    MenuRunner r(data.path());
    r.WriteRecord({1, 1, 2, 0, 0, 0, 0, 0});
    ASSERT_TRUE(r.Load("1-1"));
    r.Frames(60);
    records_tests::ReachExit(r);
    EXPECT_TRUE(game::RecordBook::Of(r.scene()).pending());
    EXPECT_FALSE(std::filesystem::exists(data.path() / "records.json"));
    ASSERT_LT(r.RunUntilScene("EndScene", 4.5f), 4.5f) << "the game goes on";
    r.Frames(1);
    EXPECT_EQ(r.TextOf("Canvas/Best"), "FIRST CLEAR") << "the records in memory are the game's";
    std::filesystem::remove_all(blocker);
    ASSERT_LT(r.RunUntilScene("SceneLoader", 20), 20.0f);
    EXPECT_FALSE(game::RecordBook::Of(r.scene()).pending());
    EXPECT_TRUE(RecordsOnDisk(data.path()).levels["1-1"].bestTime) << "written at the next scene load";
}

/// The title, its `button` once the menu is up, and on into 1-1.
void FromTitle(MenuRunner& r, const char* button) {
    ASSERT_TRUE(r.Load("Entry"));
    r.Seconds(3);
    r.Tap(button);
    ASSERT_LT(r.RunUntilScene("1-1", 4), 4.0f);
}

TEST(RecordBook, ANewGamesRunEndsAtTheOutroWithTheWholeGamesTime) {
    testing_support::TempFolder data;
    MenuRunner r(data.path());
    FromTitle(r, "Canvas/New Game");
    EXPECT_TRUE(RecordsOnDisk(data.path()).runActive);
    r.Frames(120);
    ASSERT_TRUE(r.Load("Outro"));  // as the final boss would
    r.Frames(1);
    game::Records after = RecordsOnDisk(data.path());
    EXPECT_FALSE(after.runActive);
    ASSERT_TRUE(after.bestGameTime);
    EXPECT_NEAR(*after.bestGameTime, 121 * kFrame, 2 * kFrame) << "the time played in levels, cards left out";
    EXPECT_EQ(r.TextOf("Heart/Canvas/The End/Game Time"),
              "GAME TIME " + game::FormatTime(*after.bestGameTime));
}

TEST(RecordBook, TheRunGoesOnThroughADeathAndAGameContinuedAfterQuitting) {
    testing_support::TempFolder data;
    {
        MenuRunner r(data.path());
        FromTitle(r, "Canvas/New Game");
        r.Frames(60);
        PlayerController::vitalityCount = 0;  // a death, and a second of dying
        r.Frames(60);
    }  // the player quits: the run's time is written as the game ends
    const double atQuit = RecordsOnDisk(data.path()).runTime;
    EXPECT_TRUE(RecordsOnDisk(data.path()).runActive);
    EXPECT_NEAR(atQuit, 120 * kFrame, 1.5 * kFrame) << "the dying second too";
    MenuRunner r(data.path());
    FromTitle(r, "Canvas/Continue");
    r.Frames(90);
    ASSERT_TRUE(r.Load("Outro"));
    r.Frames(1);
    ASSERT_TRUE(RecordsOnDisk(data.path()).bestGameTime);
    EXPECT_NEAR(*RecordsOnDisk(data.path()).bestGameTime, atQuit + 90 * kFrame, 2 * kFrame)
        << "the time before the quit and the time after";
}

}  // namespace
