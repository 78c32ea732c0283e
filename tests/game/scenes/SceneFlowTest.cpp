// The loop of the game's scenes: from the title through a new game and the intro card into
// the first level, every scene the menus and levels can reach, and the assist speed.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/platform/Settings.h"
#include "game/controls/PlayPause.h"
#include "game/progress/SettingsKeys.h"
#include "tests/game/scenes/MenuRunner.h"

using game::GameData;
using scenes_tests::MenuRunner;

namespace {

std::vector<std::string> LoadedScenes(MenuRunner& r) {
    std::vector<std::string> scenes;
    const std::regex loaded("^scene \"([^\"]+)\" loaded$");
    for (const auto& line : r.engine().log().Lines()) {
        std::smatch m;
        if (std::regex_match(line.text, m, loaded)) scenes.push_back(m[1]);
    }
    return scenes;
}

TEST(SceneFlowTest, FromTheTitleThroughANewGameAndTheIntroCardInto1_1) {
    MenuRunner r;
    ASSERT_TRUE(r.Load(r.engine().project().value("firstScene", "")));
    ASSERT_EQ(r.SceneName(), "Entry") << "the game starts on the title";
    r.Seconds(1.4f);
    r.Tap("Canvas/New Game");
    r.Frames(1);
    ASSERT_EQ(r.SceneName(), "SceneLoader");
    r.Frames(1);
    EXPECT_EQ(r.TextOf("Canvas/Stage/Number"), "1");
    EXPECT_EQ(r.TextOf("Canvas/Stage/Level"), "1");
    EXPECT_EQ(r.TextOf("Canvas/Info/Lives"), "2");
    EXPECT_EQ(r.TextOf("Canvas/Info/Score"), "00");
    EXPECT_LT(r.RunUntilScene("1-1", 2.5f), 2.1f);
    EXPECT_EQ(LoadedScenes(r), (std::vector<std::string>{"Entry", "SceneLoader", "1-1"}));
    EXPECT_FALSE(r.engine().log().ContainsError(""));
}

// Where the record points after each way out of each shipped level: its exit (the next
// level), its boss (the next stage), a death (the same level); and the title's shortcuts.
TEST(SceneFlowTest, EverySceneTheGameCanReachExistsOrIsComingSoon) {
    std::set<std::pair<int, int>> targets = {{1, 1}, {1, 4}, {3, 1}, {5, 2}, {6, 3}};
    const std::regex levelName("^([0-9]+)-([0-9]+)\\.json$");
    for (const auto& file :
         std::filesystem::directory_iterator(testing_support::SourceDir() / "assets/scenes")) {
        std::smatch m;
        std::string name = file.path().filename().string();
        if (!std::regex_match(name, m, levelName)) continue;
        int stage = std::stoi(m[1]), level = std::stoi(m[2]);
        targets.insert({stage, level});
        targets.insert({stage, level + 1});
        targets.insert({stage + 1, 1});
    }
    MenuRunner names;
    for (const char* scene : {"Entry", "SceneLoader", "EndScene", "Settings"})
        EXPECT_TRUE(names.engine().HasScene(scene)) << scene;

    for (auto [stage, level] : targets) {
        std::string level_name = std::to_string(stage) + "-" + std::to_string(level);
        SCOPED_TRACE(level_name);
        MenuRunner r;
        const GameData record{stage, level, 2, 1000, 0, 0, 0, 0};
        r.WriteRecord(record);
        ASSERT_TRUE(r.Load("SceneLoader"));
        r.Frames(1);
        bool exists = r.engine().HasScene(level_name);
        EXPECT_EQ(r.Shown("Canvas/Coming Soon"), !exists);
        r.RunUntilScene(exists ? level_name : "Entry", 2.2f);
        EXPECT_EQ(r.SceneName(), exists ? level_name : "Entry");
        EXPECT_FALSE(r.engine().log().ContainsError("")) << "no error on the way";
        r.Frames(1);
        EXPECT_EQ(*r.Record(), record);
    }
}

TEST(SceneFlowTest, AtTheAssistSpeedOf60PercentAVitalityUnitLasts5SecondsAndMenusAreNotSlowed) {
    MenuRunner r;
    r.engine().settings().SetInt(game::keys::assistSpeed, 60);
    ASSERT_TRUE(r.Load("1-1"));
    const double start = r.engine().time().time;
    // The hero loses a vitality unit every 3 s of game time: 300 frames of 1/60 s at 60 %.
    r.Frames(299);
    EXPECT_LT(r.engine().time().time - start, 3.0 - 1e-4);
    r.Frames(1);
    EXPECT_NEAR(r.engine().time().time - start, 3.0, 1e-4);

    // A pause stops time; resuming brings back the chosen speed, not full speed.
    game::PlayPause::paused = true;
    r.engine().time().timeScale = 0;
    r.Frames(10);
    EXPECT_EQ(r.engine().time().timeScale, 0.0f);
    game::PlayPause::paused = false;
    r.engine().time().timeScale = 1;  // what the pause control sets on resuming
    r.Frames(1);
    EXPECT_FLOAT_EQ(r.engine().time().timeScale, 0.6f);

    for (const char* menu : {"EndScene", "SceneLoader", "Entry", "Settings", "Outro"}) {
        SCOPED_TRACE(menu);
        ASSERT_TRUE(r.Load("1-1"));
        r.Frames(1);
        r.engine().LoadSceneAsync(menu);
        r.Frames(1);
        ASSERT_EQ(r.SceneName(), menu);
        r.Frames(1);
        EXPECT_FLOAT_EQ(r.engine().time().deltaTime, 1.0f / 60.0f);
    }
}

}  // namespace
