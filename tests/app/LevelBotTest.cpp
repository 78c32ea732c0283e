// Every level played through headless by its committed bot
// (assets/levels/<level>.input), as CI plays it: the trace shows the level cleared and the
// hero never dead, and the save record names where the game goes on. A "masher" (holding
// run and pressing jump every few frames) must not clear any of them: they need reading and
// timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/progress/SaveFile.h"
#include "tests/support/BotInput.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

struct LevelCase {
    const char* level;
    int stageNo, levelNo, checkPoint;  // the save record once the level is cleared
    const char* next;                  // the level the intro card after the tally leads to
    // The meter falls to 5 units or below on the bot's way (and never runs out): the level's
    // fruit keeps the hero hungry. Otherwise the fruit keeps it at 8 or above.
    bool hungry = false;
};

// One row per level; the bot's input file says at which frame it clears the level.
const LevelCase kLevels[] = {
    {"1-1", 1, 2, 0, "1-2"},
    {"1-2", 1, 3, 0, "1-3"},
    {"1-3", 1, 4, 0, "1-4"},
    // The boss's defeat moves the record to stage 2, whose card finds no level yet.
    {"1-4", 2, 1, 0, "2-1"},
    {"5-1", 5, 2, 0, "5-2", true},
    {"5-2", 5, 3, 0, "5-3", true},
    {"5-3", 5, 4, 0, "5-4", true},
    // The volcano's boss moves the record to stage 6.
    {"5-4", 6, 1, 0, "6-1", true},
};

void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << c.level;
}

std::string Name(const testing::TestParamInfo<LevelCase>& info) {
    return std::regex_replace(info.param.level, std::regex("-"), "_");
}

/// What a run left in its trace about one level scene.
struct Play {
    int frames = 0;                  // lines in the trace
    int clearedAt = -1;              // first frame in the level with the level cleared
    int deadAt = -1;                 // first frame in the level with the hero dead
    int lastInLevel = -1;            // last frame spent in the level scene
    float furthest = 0;              // the hero's furthest x in the level
    int lowestVitality = 1 << 30;    // the meter's lowest while the level is being played
    std::vector<std::string> after;  // the scenes that followed the cleared level, in order
};

/// Plays `input` on `level` for up to `frames` frames; with `until` named, the run ends at the
/// first frame of that scene, so nothing after the hand-over is played.
Play RunLevel(const std::string& level, const fs::path& input, int frames, const fs::path& temp,
              const std::string& until = "") {
    const fs::path trace = temp / "trace.jsonl";
    const std::string stop = until.empty() ? "" : " --until-scene " + until;
    auto run = testing_support::RunProgram(std::string(FRUITRUN_APP) + " --headless --scene " + level + stop +
                                           " --frames " + std::to_string(frames) + " --input '" +
                                           input.string() + "' --trace '" + trace.string() +
                                           "' --data-dir '" + (temp / "data").string() + "' 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    Play play;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line); ++play.frames) {
        auto j = nlohmann::json::parse(line);
        if (j["scene"] != level) {
            if (play.clearedAt >= 0 && (play.after.empty() || play.after.back() != j["scene"]))
                play.after.push_back(j["scene"]);
            continue;
        }
        play.lastInLevel = j["frame"];
        if (j["isDead"] && play.deadAt < 0) play.deadAt = j["frame"];
        if (j["levelCleared"] && play.clearedAt < 0) play.clearedAt = j["frame"];
        if (play.clearedAt < 0)
            play.lowestVitality = std::min(play.lowestVitality, j["vitalityCount"].get<int>());
        if (j["player"].is_object()) play.furthest = std::max(play.furthest, j["player"]["x"].get<float>());
    }
    return play;
}

class LevelBot : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelBot, ClearsItsLevelWithoutDyingAndTheRecordNamesWhatComesNext) {
    const LevelCase& c = GetParam();
    testing_support::TempFolder temp;
    const fs::path input = testing_support::SourceDir() / "assets/levels" / (std::string(c.level) + ".input");
    const int clears = testing_support::BotClearingFrame(input);
    ASSERT_GT(clears, 0) << input << " does not say at which frame it clears the level";
    // The tally follows 4 s after the exit (9 s after a boss's defeat), the intro card after
    // the tally has counted, the next level 2 s after the card.
    const int frames = clears + 1800;
    // A level not made yet shows "coming soon" on the card and goes back to the title.
    const bool made =
        fs::exists(testing_support::SourceDir() / "assets/scenes" / (std::string(c.next) + ".json"));
    const std::string handedTo = made ? c.next : "Entry";
    Play play = RunLevel(c.level, input, frames, temp.path(), handedTo);

    EXPECT_LT(play.frames, frames) << "the run never reached " << handedTo;
    EXPECT_GT(play.clearedAt, 0) << "the exit was never reached; the hero got as far as x " << play.furthest;
    EXPECT_EQ(play.deadAt, -1) << "the hero died at frame " << play.deadAt << ", got as far as x "
                               << play.furthest;
    EXPECT_GT(play.lastInLevel, play.clearedAt) << "the level went on after it was cleared";
    // The fruit on the main path keep the meter up (it starts at 11 and holds 18 at most), or,
    // in a hungry level, let it fall low once without running out.
    if (c.hungry) {
        EXPECT_LE(play.lowestVitality, 5) << "the meter should run low at least once";
        EXPECT_GE(play.lowestVitality, 1);
    } else {
        EXPECT_GE(play.lowestVitality, 8);
    }
    const std::vector<std::string> expected = {"EndScene", "SceneLoader", handedTo};
    EXPECT_EQ(play.after, expected) << "the tally, the intro card, then the next level";

    engine::Log log;
    log.SetEcho(false);
    auto record = game::ReadSaveFile(temp.path() / "data/save.sgd", log).record;
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->stageNo, c.stageNo);
    EXPECT_EQ(record->levelNo, c.levelNo);
    EXPECT_EQ(record->checkPoint, c.checkPoint) << "the next level starts at the exit's start position";
    EXPECT_EQ(record->lifeCount, 2) << "no life lost";
    EXPECT_GT(record->score, 0);
}

TEST_P(LevelBot, HoldingRunAndJumpingAtRandomDoesNotClearIt) {
    const LevelCase& c = GetParam();
    const fs::path bot = testing_support::SourceDir() / "assets/levels" / (std::string(c.level) + ".input");
    const int clears = testing_support::BotClearingFrame(bot);
    ASSERT_GT(clears, 0);
    // Every life the masher has, with the intro cards between them.
    const int frames = clears * 3;
    for (int every : {7, 13, 20, 29, 42}) {
        SCOPED_TRACE("jump every " + std::to_string(every) + " frames");
        testing_support::TempFolder temp;
        const fs::path input = temp.path() / "masher.input";
        {
            std::ofstream out(input);
            out << "0 down D\n";
            for (int f = every; f < frames; f += every) out << f << " down Space\n" << f + 4 << " up Space\n";
        }
        Play play = RunLevel(c.level, input, frames, temp.path());
        EXPECT_EQ(play.clearedAt, -1) << "the masher cleared the level; it got as far as x " << play.furthest;
        EXPECT_GE(play.deadAt, 0) << "the masher never died";
    }
}

INSTANTIATE_TEST_SUITE_P(Stage1, LevelBot, testing::ValuesIn(kLevels), Name);

/// A level played by its bot from a record the game could leave before it: the hero arrives
/// with lives, score and a weapon carried over, so the level works for a hero who brings the
/// fireball as well as for one with the hammer or nothing.
struct ChainCase {
    const char* level;
    int stageNo, levelNo;  // the level's own place, where the record stands
    int score, projectileNo;
    const char* route = nullptr;  // another bot of the level: assets/levels/<level>.<route>.input
    // Where the way forks: at x `forkX` the hero passes below height `forkY` (the low way) or,
    // with `low` false, above it (the high road). No check with forkX 0.
    float forkX = 0, forkY = 0;
    bool low = false;
    int checkPoint = 0;  // where the record starts the level
};

const ChainCase kChains[] = {
    // Stage 5 starts from what stage 4's boss leaves: stage 5, level 1, two lives, each weapon.
    // In 5-1 the hammer and nothing take the high road over the passage that basalt blocks
    // close; with the fireball its own bot burns the blocks and runs through below.
    {"5-1", 5, 1, 0, 0, nullptr, 54.3f, 1.44f, false},
    {"5-1", 5, 1, 12000, 1, nullptr, 54.3f, 1.44f, false},
    {"5-1", 5, 1, 12000, 2},
    {"5-1", 5, 1, 12000, 2, "fireball", 54.3f, 1.44f, true},
    // 5-2 from what 5-1's bot leaves (the fireball from its egg), and with the others.
    {"5-2", 5, 2, 4100, 2},
    {"5-2", 5, 2, 4100, 1},
    {"5-2", 5, 2, 0, 0},
    // The title's shortcut: 5-2 at checkpoint 4 with no weapon, the hammer a few steps on.
    {"5-2", 5, 2, 0, 0, "checkpoint4", 0, 0, false, 4},
    // 5-3 from what 5-2's bot leaves (the hammer), and with the fireball.
    {"5-3", 5, 3, 4800, 1},
    {"5-3", 5, 3, 4800, 2},
    // 5-4 from what 5-3's bot leaves (the hammer), and with nothing.
    {"5-4", 5, 4, 5850, 1},
    {"5-4", 5, 4, 5850, 0},
};

void PrintTo(const ChainCase& c, std::ostream* out) {
    *out << c.level << " with weapon " << c.projectileNo
         << (c.route ? std::string(", route ") + c.route : "");
}

class ChainedRun : public testing::TestWithParam<ChainCase> {};

TEST_P(ChainedRun, TheBotClearsItsLevelForAHeroWhoArrivesWithAnyWeapon) {
    const ChainCase& c = GetParam();
    testing_support::TempFolder temp;
    fs::create_directories(temp.path() / "data");
    game::GameData arrives;
    arrives.stageNo = c.stageNo;
    arrives.levelNo = c.levelNo;
    arrives.lifeCount = 2;
    arrives.score = c.score;
    arrives.projectileNo = c.projectileNo;
    arrives.checkPoint = c.checkPoint;
    engine::Log log;
    log.SetEcho(false);
    ASSERT_TRUE(game::WriteSaveFile(temp.path() / "data/save.sgd", arrives, log));
    const std::string bot = std::string(c.level) + (c.route ? std::string(".") + c.route : "") + ".input";
    const fs::path input = testing_support::SourceDir() / "assets/levels" / bot;
    const int clears = testing_support::BotClearingFrame(input);
    ASSERT_GT(clears, 0) << input;
    Play play = RunLevel(c.level, input, clears + 600, temp.path(), "EndScene");
    if (c.forkX > 0) {
        // The hero's height on the first frame he reaches the fork's x, from the run's trace.
        std::ifstream in(temp.path() / "trace.jsonl");
        float y = -1;
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (j["scene"] == c.level && j["player"].is_object() &&
                j["player"]["x"].get<float>() >= c.forkX) {
                y = j["player"]["y"].get<float>();
                break;
            }
        }
        ASSERT_GE(y, 0) << "never reached the fork at x " << c.forkX;
        if (c.low)
            EXPECT_LT(y, c.forkY) << "the low way";
        else
            EXPECT_GT(y, c.forkY) << "the high road";
    }
    EXPECT_GT(play.clearedAt, 0) << "the exit was never reached; the hero got as far as x " << play.furthest;
    EXPECT_EQ(play.deadAt, -1) << "the hero died at frame " << play.deadAt << ", got as far as x "
                               << play.furthest;
    auto record = game::ReadSaveFile(temp.path() / "data/save.sgd", log).record;
    ASSERT_TRUE(record.has_value());
    // The record moves on: to the next level, or after a stage's fourth, its boss's, to the next
    // stage's first.
    const bool boss = c.levelNo == 4;
    EXPECT_EQ(record->stageNo, boss ? c.stageNo + 1 : c.stageNo);
    EXPECT_EQ(record->levelNo, boss ? 1 : c.levelNo + 1);
    EXPECT_EQ(record->lifeCount, 2) << "no life lost";
    EXPECT_GT(record->score, c.score) << "the score carried over and grew";
    EXPECT_GE(record->projectileNo, c.projectileNo) << "a weapon brought is kept";
}

INSTANTIATE_TEST_SUITE_P(Stage5, ChainedRun, testing::ValuesIn(kChains),
                         [](const testing::TestParamInfo<ChainCase>& info) {
                             const ChainCase& c = info.param;
                             return std::regex_replace(c.level, std::regex("-"), "_") + "_weapon" +
                                    std::to_string(c.projectileNo) +
                                    (c.route ? std::string("_") + c.route : "");
                         });

}  // namespace
