// Level 1-1 played through headless by its committed bot (assets/levels/1-1.input), as CI
// plays it: the trace shows the level cleared and the hero never dead, and the save record
// has moved on to level 1-2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "game/progress/SaveFile.h"
#include "tests/support/TestEnv.h"

namespace {

int RunApp(const std::string& args, std::string& output) {
    std::string command = std::string(FRUITRUN_APP) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 512> buf;
    while (pipe && fgets(buf.data(), int(buf.size()), pipe)) output += buf.data();
    int status = pipe ? pclose(pipe) : -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LevelBot, TheBotClears1_1WithoutDyingAndTheRecordMovesOnTo1_2) {
    testing_support::TempFolder temp;
    const auto root = testing_support::SourceDir();
    const auto trace = temp.path() / "trace.jsonl";
    const auto data = temp.path() / "data";
    std::string output;
    // The bot clears the level near frame 5750; the tally follows 4 s later.
    int code =
        RunApp("--headless --scene 1-1 --frames 6300 --input " + (root / "assets/levels/1-1.input").string() +
                   " --trace " + trace.string() + " --data-dir " + data.string(),
               output);
    ASSERT_EQ(code, 0) << output;

    std::ifstream in(trace);
    int frames = 0, clearedAt = -1, deadAt = -1, lastInLevel = -1;
    float furthest = 0;
    for (std::string line; std::getline(in, line); ++frames) {
        auto j = nlohmann::json::parse(line);
        if (j["scene"] != "1-1") continue;
        lastInLevel = j["frame"];
        if (j["isDead"] && deadAt < 0) deadAt = j["frame"];
        if (j["levelCleared"] && clearedAt < 0) clearedAt = j["frame"];
        if (j["player"].is_object()) furthest = std::max(furthest, j["player"]["x"].get<float>());
    }
    EXPECT_EQ(frames, 6300);
    EXPECT_GT(clearedAt, 0) << "the exit was never reached; the hero got as far as x " << furthest;
    EXPECT_EQ(deadAt, -1) << "the hero died at frame " << deadAt;
    EXPECT_GT(lastInLevel, clearedAt) << "the level went on after it was cleared";
    EXPECT_LT(lastInLevel, frames - 1) << "the tally followed the cleared level";

    engine::Log log;
    log.SetEcho(false);
    auto record = game::ReadSaveFile(data / "save.sgd", log).record;
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->stageNo, 1);
    EXPECT_EQ(record->levelNo, 2) << "the record names level 1-2";
    EXPECT_EQ(record->checkPoint, 0) << "1-2 starts at its first start position";
    EXPECT_EQ(record->lifeCount, 2);
    EXPECT_GT(record->score, 0);
}

}  // namespace
