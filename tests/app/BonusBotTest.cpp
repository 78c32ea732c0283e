// The bonus stage played headless by its committed bot (assets/levels/BonusStage.input), as
// CI plays it, from the save record a timed trigger of level 1-1 leaves: the trace shows the
// score raised in the bonus stage and the hero back in 1-1 at the trigger's checkpoint with
// it, never dead; the save file keeps the level, the checkpoint and the raised score.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "game/progress/SaveFile.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestEnv.h"

namespace {

/// The x of a named point object of a level's map, in world units.
float MapPointX(const std::filesystem::path& map, const std::string& name) {
    std::ifstream in(map);
    nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& layer : doc["layers"])
        if (layer["type"] == "objectgroup")
            for (const auto& object : layer["objects"])
                if (object["name"] == name) return object["x"].get<float>() / 100;
    ADD_FAILURE() << map << " has no object \"" << name << "\"";
    return 0;
}

TEST(BonusBot, TheBotRaisesTheScoreAndReturnsToTheLevelAtTheTriggersCheckpoint) {
    testing_support::TempFolder temp;
    const auto root = testing_support::SourceDir();
    const auto trace = temp.path() / "trace.jsonl";
    const auto data = temp.path() / "data";
    std::filesystem::create_directories(data);
    engine::Log log;
    log.SetEcho(false);
    // What a timed trigger of 1-1 writes: its checkpoint 3, the score, lives, hammer, rings.
    game::GameData arrival;
    arrival.stageNo = 1;
    arrival.levelNo = 1;
    arrival.lifeCount = 2;
    arrival.score = 5000;
    arrival.checkPoint = 3;
    arrival.projectileNo = 1;
    ASSERT_TRUE(game::WriteSaveFile(data / "save.sgd", arrival, log));

    // The bot falls out of the view near frame 141; 1-1 loads 1.5 s later.
    const int frames = 320;
    auto run = testing_support::RunProgram(
        std::string(FRUITRUN_APP) + " --headless --scene BonusStage --frames " + std::to_string(frames) +
        " --input " + (root / "assets/levels/BonusStage.input").string() + " --trace " + trace.string() +
        " --data-dir " + data.string() + " 2>&1");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::ifstream in(trace);
    int count = 0, backAt = -1, deadAt = -1;
    int bonusScore = -1, levelScore = -1;
    float levelX = 0;
    for (std::string line; std::getline(in, line); ++count) {
        auto j = nlohmann::json::parse(line);
        if (j["isDead"] && deadAt < 0) deadAt = j["frame"];
        if (j["scene"] == "BonusStage") {
            ASSERT_LT(backAt, 0) << "the bonus stage came back at frame " << j["frame"];
            bonusScore = j["score"];
        } else if (j["scene"] == "1-1") {
            if (backAt < 0) backAt = j["frame"];
            levelScore = j["score"];
            if (j["player"].is_object()) levelX = j["player"]["x"];
        }
    }
    EXPECT_EQ(count, frames);
    EXPECT_EQ(deadAt, -1) << "the hero died at frame " << deadAt;
    EXPECT_GE(bonusScore, arrival.score + 3000) << "the bot takes the curve of fruit and rings";
    ASSERT_GT(backAt, 0) << "the bonus stage never led back to 1-1";
    EXPECT_EQ(levelScore, bonusScore) << "the level goes on with the bonus stage's score";
    EXPECT_NEAR(levelX, MapPointX(root / "assets/levels/1-1.tmj", "Start 3"), 0.3f)
        << "at the start position of the trigger's checkpoint 3";

    auto record = game::ReadSaveFile(data / "save.sgd", log).record;
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->stageNo, 1);
    EXPECT_EQ(record->levelNo, 1);
    EXPECT_EQ(record->checkPoint, 3);
    EXPECT_EQ(record->score, bonusScore);
    EXPECT_EQ(record->lifeCount, 2);
    EXPECT_EQ(record->projectileNo, 1) << "the hammer goes along";
}

// The timed bonus trigger, which stage 1 leaves unused, on the crates of 3-1: a hand-written
// input (assets/levels/3-1-bonus.input) from checkpoint 2 stands the hero in its zone; the
// bonus stage comes after the zone's 2 s and the trigger's 3 s, and 3-1 comes back at the
// trigger's checkpoint 3 with the raised score, the weapon and the lives kept.
TEST(BonusBot, TheTimedTriggerOf3_1OpensTheBonusStageAndLeadsBackToCheckpoint3) {
    testing_support::TempFolder temp;
    const auto root = testing_support::SourceDir();
    const auto trace = temp.path() / "trace.jsonl";
    const auto data = temp.path() / "data";
    std::filesystem::create_directories(data);
    engine::Log log;
    log.SetEcho(false);
    const game::GameData arrival{3, 1, 2, 5000, 2, 0, 1, 0};
    ASSERT_TRUE(game::WriteSaveFile(data / "save.sgd", arrival, log));
    const int frames = 900;
    auto run = testing_support::RunProgram(std::string(FRUITRUN_APP) + " --headless --scene 3-1 --frames " +
                                           std::to_string(frames) + " --input " +
                                           (root / "assets/levels/3-1-bonus.input").string() + " --trace " +
                                           trace.string() + " --data-dir " + data.string() + " 2>&1");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The zone's left edge, less half the hero's width: where he first stands in it.
    const float zone = MapPointX(root / "assets/levels/3-1.tmj", "Bonus Zone") - 0.07f;
    std::ifstream in(trace);
    int stoodAt = -1, bonusAt = -1, backAt = -1, deadAt = -1, bonusScore = -1, levelScore = -1;
    float levelX = 0;
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line);
        const int frame = j["frame"];
        if (j["isDead"] && deadAt < 0) deadAt = frame;
        if (j["scene"] == "BonusStage") {
            if (bonusAt < 0) bonusAt = frame;
            bonusScore = j["score"];
        } else if (bonusAt < 0) {
            if (stoodAt < 0 && j["player"].is_object() && j["player"]["x"] >= zone) stoodAt = frame;
        } else {
            if (backAt < 0) backAt = frame;
            levelScore = j["score"];
            if (j["player"].is_object()) levelX = j["player"]["x"];
        }
    }
    EXPECT_EQ(deadAt, -1) << "the hero died at frame " << deadAt;
    ASSERT_GT(stoodAt, 0) << "the hero never reached the zone on the crates";
    ASSERT_GT(bonusAt, 0) << "the bonus stage never came";
    EXPECT_GE(bonusAt - stoodAt, 5 * 60) << "the zone's 2 s and the trigger's 3 s first";
    ASSERT_GT(backAt, 0) << "the bonus stage never led back to 3-1";
    EXPECT_GE(bonusScore, arrival.score + 3000);
    EXPECT_EQ(levelScore, bonusScore) << "3-1 goes on with the bonus stage's score";
    EXPECT_NEAR(levelX, MapPointX(root / "assets/levels/3-1.tmj", "Start 3"), 0.3f)
        << "at the start position of the trigger's checkpoint 3";
    // 3-1 at checkpoint 3 with the raised score, the lives, and the fireball from the egg
    // after checkpoint 2.
    const game::GameData saved{3, 1, 2, bonusScore, 3, 0, 2, 0};
    EXPECT_EQ(game::ReadSaveFile(data / "save.sgd", log).record, saved);
}

}  // namespace
