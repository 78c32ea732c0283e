// Without network (the desktop's default, --ads offline) a whole level goes as it would with
// no adverts at all: played through by its bot, died in, cleared; no advert shows and no
// wait is longer than the level's own 4 s.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/BotInput.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestEnv.h"

namespace {

struct LevelRun {
    int firstDead = -1, firstCleared = -1, leftLevel = -1;
    std::string nextScene;
    std::string output;
};

// Runs 1-1 headless with `--ads offline` and the given input, and reads the trace.
LevelRun PlayOffline(const std::string& input, int frames) {
    testing_support::TempFolder temp;
    const auto trace = temp.path() / "trace.jsonl";
    auto program = testing_support::RunProgram(
        std::string(FRUITRUN_APP) + " --headless --ads offline --scene 1-1 --frames " +
        std::to_string(frames) + " --input " + input + " --trace " + trace.string() + " --data-dir " +
        (temp.path() / "data").string() + " 2>&1");
    EXPECT_EQ(program.exitCode, 0) << program.output;
    LevelRun run;
    run.output = program.output;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line);
        int frame = j["frame"];
        if (j["scene"] != "1-1") {
            if (run.leftLevel < 0) {
                run.leftLevel = frame;
                run.nextScene = j["scene"];
            }
            continue;
        }
        if (j["isDead"] && run.firstDead < 0) run.firstDead = frame;
        if (j["levelCleared"] && run.firstCleared < 0) run.firstCleared = frame;
    }
    return run;
}

TEST(OfflineAds, TheBotClears1_1AndTheTallyFollowsFourSecondsAfterTheExit) {
    const auto bot = testing_support::SourceDir() / "assets/levels/1-1.input";
    const int clears = testing_support::BotClearingFrame(bot);
    ASSERT_GT(clears, 0) << bot;
    LevelRun run = PlayOffline(bot.string(), clears + 300);
    ASSERT_GT(run.firstCleared, 0) << run.output;
    EXPECT_EQ(run.nextScene, "EndScene");
    EXPECT_NEAR(run.leftLevel - run.firstCleared, 240, 2) << "4 s, nothing more";
    EXPECT_EQ(run.output.find("Showing interstitial ad."), std::string::npos);
    EXPECT_NE(run.output.find("Interstitial ad is not ready yet."), std::string::npos)
        << "the advert was asked for 2 s after the exit, and none was ready";
}

TEST(OfflineAds, ADeathIn1_1LeadsToTheIntroCardFourSecondsLater) {
    testing_support::TempFolder temp;
    // Running right without a jump ends in the first pit.
    const auto input = temp.path() / "run-into-the-pit.input";
    std::ofstream(input) << "0 down D\n";
    LevelRun run = PlayOffline(input.string(), 900);
    ASSERT_GT(run.firstDead, 0) << run.output;
    EXPECT_EQ(run.nextScene, "SceneLoader");
    EXPECT_NEAR(run.leftLevel - run.firstDead, 240, 2) << "4 s, nothing more";
    EXPECT_EQ(run.output.find("Showing interstitial ad."), std::string::npos);
}

}  // namespace
