// Stored settings: absent values, survival across a restart, damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/platform/Settings.h"
#include "tests/support/SceneRunner.h"

using testing_support::SceneRunner;
using testing_support::TempFolder;

namespace {

std::filesystem::path Assets() {
    return testing_support::SourceDir() / "tests/fixtures/core";
}

TEST(Settings, AbsentKeysReadZeroAndEmpty) {
    SceneRunner runner{Assets()};
    engine::Settings& s = runner.engine().settings();
    EXPECT_EQ(s.GetInt("buttonDefault"), 0);
    EXPECT_EQ(s.GetFloat("jumpPosX"), 0.0f);
    EXPECT_EQ(s.GetString("sliderValue"), "");
    s.SetFloat("jumpPosX", 1.5f);
    // The float stored under this name is not converted: 1.5 does not read as 1.
    EXPECT_EQ(s.GetInt("jumpPosX"), 0) << "another kind reads as absent";
}

TEST(Settings, SurviveARestartOfTheProcess) {
    TempFolder data;
    {
        // Both runners get the same data folder, which is declared outside the block and so
        // outlives the first of them.
        SceneRunner first{Assets(), data.path()};
        auto& s = first.engine().settings();
        s.SetInt("buttonDefault", 1);
        s.SetFloat("jumpPosX", -123.25f);
        s.SetString("sliderValue", "35");
        s.SetInt("vitalityCount", 7);
        s.SetInt("vitalityCount", 8);  // two changes of one frame: the last counts
        first.Frames(1);
        // Asked while the first runner still lives, so the write is owed to the frame and not to
        // the shutdown.
        EXPECT_FALSE(s.dirty()) << "written at the end of the frame";
    }
    SceneRunner second{Assets(), data.path()};
    auto& s = second.engine().settings();
    EXPECT_EQ(s.GetInt("buttonDefault"), 1);
    EXPECT_FLOAT_EQ(s.GetFloat("jumpPosX"), -123.25f);
    EXPECT_EQ(s.GetString("sliderValue"), "35");
    EXPECT_EQ(s.GetInt("vitalityCount"), 8);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.json.tmp"));
}

TEST(Settings, ADamagedFileIsSurvivedKeptAsideAndReportedOnce) {
    // In turn: an object cut off before its end, bytes that are no JSON, valid JSON that is not an
    // object, and text where a whole number belongs. The last holds 1e39, while a float ends near
    // 3.4e38.
    for (const char* damage : {"{\"int\": {\"buttonDefault\": 1", "\x01\x02garbage", "[1, 2, 3]",
                               "{\"int\": {\"buttonDefault\": \"one\"}}",
                               // Past a float's range: it once read as infinity, which is written
                               // back as null, so the next start lost every setting.
                               "{\"int\": {\"buttonDefault\": 1}, \"float\": {\"jumpPosX\": 1e39}}"}) {
        SCOPED_TRACE(damage);
        TempFolder data;
        std::ofstream(data.path() / "settings.json") << damage;
        SceneRunner runner{Assets(), data.path()};
        auto& s = runner.engine().settings();
        // The first and last cases do hold a 1 for this key, yet it reads 0: one bad place rejects
        // the whole file, not just the value concerned.
        EXPECT_EQ(s.GetInt("buttonDefault"), 0);
        EXPECT_TRUE(std::filesystem::exists(data.path() / "settings.json.bad"));
        int reports = 0;
        // Each line adds 0 or 1 however often it names the path. The name of the .bad file
        // contains this path too, so a separate line about that file would also be counted.
        for (const auto& line : runner.engine().log().Lines())
            reports += line.text.find((data.path() / "settings.json").string()) != std::string::npos;
        EXPECT_EQ(reports, 1);
        s.SetInt("adNo", 1);
        runner.Frames(1);
        // Opened while the first runner is still alive, so the value must already have been
        // written by the frame above.
        SceneRunner again{Assets(), data.path()};
        EXPECT_EQ(again.engine().settings().GetInt("adNo"), 1) << "a new good file replaces the damaged one";
    }
}

TEST(Settings, AFailedWriteKeepsTheValuesAndTriesAgainAtTheNextSceneLoadSayingSoOnce) {
    TempFolder data;
    SceneRunner runner{Assets(), data.path()};
    auto& s = runner.engine().settings();
    // A folder at the temporary file's name, so no file can be opened there for writing.
    std::filesystem::create_directory(data.path() / "settings.json.tmp");  // blocks the write
    s.SetInt("buttonDefault", 1);
    // Several frames end with the change unwritten, which gives a repeated report the chance to
    // show in the count below.
    runner.Frames(5);
    EXPECT_TRUE(s.dirty());
    EXPECT_EQ(s.GetInt("buttonDefault"), 1);
    int reports = 0;
    for (const auto& line : runner.engine().log().Lines())
        reports += line.text.find("not written") != std::string::npos;
    EXPECT_EQ(reports, 1);
    std::filesystem::remove(data.path() / "settings.json.tmp");
    // The way is clear again, but no value has changed since the failure, so this frame does not
    // try.
    runner.Frames(1);
    EXPECT_TRUE(s.dirty()) << "a full disk costs no file operation per frame";
    // Loading a scene is the second occasion for a try, beside a changed value.
    ASSERT_TRUE(runner.Load("Empty"));
    EXPECT_FALSE(s.dirty()) << "the scene load tried again";
    SceneRunner again{Assets(), data.path()};
    EXPECT_EQ(again.engine().settings().GetInt("buttonDefault"), 1);
}

TEST(Settings, NumbersTheFileCannotHoldAreRefusedAndTheRestSurvives) {
    TempFolder data;
    {
        SceneRunner runner{Assets(), data.path()};
        auto& s = runner.engine().settings();
        s.SetFloat("jumpPosX", 2.5f);
        // Set over a good value: the refusal has to leave 2.5 in place, neither clearing the key
        // nor storing the infinity.
        s.SetFloat("jumpPosX", std::numeric_limits<float>::infinity());
        s.SetFloat("jumpPosY", std::nanf(""));
        EXPECT_FLOAT_EQ(s.GetFloat("jumpPosX"), 2.5f);
        // HasKey is needed here, because GetFloat gives 0 for an absent key and could not tell it
        // from a stored 0.
        EXPECT_FALSE(s.HasKey("jumpPosY"));
        EXPECT_TRUE(runner.engine().log().ContainsError("jumpPosY"));
        runner.Frames(1);
    }
    SceneRunner again{Assets(), data.path()};
    EXPECT_FLOAT_EQ(again.engine().settings().GetFloat("jumpPosX"), 2.5f);
    // A number the reader rejects would have had the whole file set aside at this start, as in the
    // damaged cases above.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.json.bad"));
}

}  // namespace
