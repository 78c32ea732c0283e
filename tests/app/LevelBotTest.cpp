// Every level played through headless by its committed bot
// (assets/levels/<level>.input), as CI plays it: the trace shows the level cleared and the
// hero never dead, and the save record names where the game goes on. A "masher" (holding
// run and pressing jump every few frames) must not clear any of them: they need reading and
// timing. The chained run plays each stage's levels one after the other, each from the
// record the one before it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/progress/GameData.h"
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
    int hungerAtMost;                  // the meter falls this low at least once on the bot's way
};

// One row per level; the bot's input file says at which frame it clears the level.
const LevelCase kLevels[] = {
    {"1-1", 1, 2, 0, "1-2", 5},
    {"1-2", 1, 3, 0, "1-3", 5},
    {"1-3", 1, 4, 0, "1-4", 5},
    // The boss's defeat moves the record to stage 2, whose card finds no level yet.
    {"1-4", 2, 1, 0, "2-1", 5},
    // Stage 2, the forest: its fruit are sparse enough that hunger presses.
    {"2-1", 2, 2, 0, "2-2", 5},
    {"2-2", 2, 3, 0, "2-3", 5},
    {"2-3", 2, 4, 0, "2-4", 5},
    // The forest boss's defeat moves the record to stage 3.
    {"2-4", 3, 1, 0, "3-1", 5},
    {"3-1", 3, 2, 0, "3-2", 5},
    {"3-2", 3, 3, 0, "3-3", 5},
    {"3-3", 3, 4, 0, "3-4", 5},
    // The crab king's defeat moves the record to stage 4.
    {"3-4", 4, 1, 0, "4-1", 5},
    {"4-1", 4, 2, 0, "4-2", 5},
    {"4-2", 4, 3, 0, "4-3", 5},
    {"4-3", 4, 4, 0, "4-4", 5},
    // The frost giant's defeat moves the record to stage 5.
    {"4-4", 5, 1, 0, "5-1", 5},
    {"5-1", 5, 2, 0, "5-2", 5},
    {"5-2", 5, 3, 0, "5-3", 5},
    {"5-3", 5, 4, 0, "5-4", 5},
    // The golem's defeat moves the record to stage 6.
    {"5-4", 6, 1, 0, "6-1", 5},
    // Stage 6, the crystal caves.
    {"6-1", 6, 2, 0, "6-2", 5},
    {"6-2", 6, 3, 0, "6-3", 5},
    {"6-3", 6, 4, 0, "6-4", 5},
    // The last boss's defeat leads to the outro, which marks the game finished (stage 0).
    {"6-4", 0, 1, 0, "Outro", 5},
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
    // The last boss leads to the outro, and the outro back to the title.
    const bool last = std::string(c.next) == "Outro";
    const std::string handedTo = last ? "Entry" : made ? c.next : "Entry";
    Play play = RunLevel(c.level, input, frames, temp.path(), handedTo);

    EXPECT_LT(play.frames, frames) << "the run never reached " << handedTo;
    EXPECT_GT(play.clearedAt, 0) << "the exit was never reached; the hero got as far as x " << play.furthest;
    EXPECT_EQ(play.deadAt, -1) << "the hero died at frame " << play.deadAt << ", got as far as x "
                               << play.furthest;
    EXPECT_GT(play.lastInLevel, play.clearedAt) << "the level went on after it was cleared";
    // Hunger is a pressure (the meter starts at 11 and holds 18 at most): it falls low at least
    // once on the bot's way, and the fruit still bring the bot through.
    EXPECT_LE(play.lowestVitality, c.hungerAtMost) << "the meter never ran low";
    EXPECT_GT(play.lowestVitality, 0);
    const std::vector<std::string> expected =
        last ? std::vector<std::string>{"Outro", handedTo}
             : std::vector<std::string>{"EndScene", "SceneLoader", handedTo};
    EXPECT_EQ(play.after, expected)
        << "the tally, the intro card, then the next level (or the outro, then the title)";

    engine::Log log;
    log.SetEcho(false);
    auto record = game::ReadSaveFile(temp.path() / "data/save.sgd", log).record;
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->stageNo, c.stageNo);
    EXPECT_EQ(record->levelNo, c.levelNo);
    EXPECT_EQ(record->checkPoint, c.checkPoint) << "the next level starts at the exit's start position";
    EXPECT_EQ(record->lifeCount, 2) << "no life lost";
    EXPECT_GT(record->score, 0);

    // The records of the run: the level reached and timed from its start to its exit, or to
    // its boss's defeat, which comes 2 s before the level counts as cleared.
    auto printed = testing_support::RunProgram(std::string(FRUITRUN_APP) + " --records --data-dir '" +
                                               (temp.path() / "data").string() + "'");
    ASSERT_EQ(printed.exitCode, 0) << printed.output;
    nlohmann::json records = nlohmann::json::parse(printed.output, nullptr, false);
    ASSERT_TRUE(records.is_object()) << printed.output;
    const nlohmann::json& level = records["levels"][c.level];
    ASSERT_TRUE(level.is_object()) << printed.output;
    EXPECT_EQ(level["reached"], true);
    const bool boss = std::string(c.level).substr(0, 2) != std::to_string(c.stageNo) + "-";
    const int timedFrames = play.clearedAt - (boss ? 120 : 0);
    ASSERT_TRUE(level["bestTime"].is_number()) << printed.output;
    EXPECT_NEAR(level["bestTime"].get<double>(), timedFrames / 60.0, 1 / 60.0 + 1e-3);
    if (!boss) {
        EXPECT_EQ(play.clearedAt, clears) << "the trace and the bot's own count agree";
    }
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

INSTANTIATE_TEST_SUITE_P(Levels, LevelBot, testing::ValuesIn(kLevels), Name);

/// The levels of a stage that have a scene and a bot, in order ("2-1", "2-2", ...).
std::vector<std::string> StageLevels(int stage) {
    std::vector<std::string> out;
    for (int level = 1; level <= 4; ++level) {
        const std::string name = std::to_string(stage) + "-" + std::to_string(level);
        const fs::path assets = testing_support::SourceDir() / "assets";
        if (!fs::exists(assets / "scenes" / (name + ".json")) ||
            !fs::exists(assets / "levels" / (name + ".input")))
            break;
        out.push_back(name);
    }
    return out;
}

/// Plays `level` by its bot from the record in `temp`'s data folder, leaving the record the
/// level saves there for the next; checks it is cleared without a death and the record names
/// the level after it.
void PlayChained(const std::string& level, const fs::path& temp) {
    SCOPED_TRACE(level);
    const fs::path input = testing_support::SourceDir() / "assets/levels" / (level + ".input");
    const int clears = testing_support::BotClearingFrame(input);
    ASSERT_GT(clears, 0);
    Play play = RunLevel(level, input, clears + 1800, temp, "EndScene");
    EXPECT_GT(play.clearedAt, 0) << "not cleared; the hero got as far as x " << play.furthest;
    EXPECT_EQ(play.deadAt, -1) << "the hero died at frame " << play.deadAt << ", at x up to "
                               << play.furthest;
    engine::Log log;
    log.SetEcho(false);
    auto record = game::ReadSaveFile(temp / "data/save.sgd", log).record;
    ASSERT_TRUE(record.has_value());
    const int stage = level[0] - '0', number = level[2] - '0';
    // After a stage's boss the record moves to the next stage; after the last, the outro
    // marks the game finished (stage 0).
    EXPECT_EQ(record->stageNo, number == 4 ? (stage == 6 ? 0 : stage + 1) : stage);
    EXPECT_EQ(record->levelNo, number == 4 ? 1 : number + 1);
    EXPECT_EQ(record->checkPoint, 0);
}

// The chained run: each stage from stage 2 on is played level after level, each from the
// record the level before it left (lives, score, weapon and rings carried over), starting
// from a record written by hand (its first level, two lives) with each weapon in turn, and,
// for stage 2, from the record stage 1's boss leaves.
class StageChain : public testing::TestWithParam<int> {};

TEST_P(StageChain, EachLevelClearsFromTheRecordTheOneBeforeLeaves) {
    const int stage = GetParam();
    const std::vector<std::string> levels = StageLevels(stage);
    if (levels.empty()) GTEST_SKIP() << "stage " << stage << " has no level with a bot yet";
    for (int weapon : {0, 1, 2}) {
        SCOPED_TRACE("arriving with weapon " + std::to_string(weapon));
        testing_support::TempFolder temp;
        fs::create_directories(temp.path() / "data");
        engine::Log log;
        log.SetEcho(false);
        game::GameData start{stage, 1, 2, 12000, 0, 0, weapon, 0};
        ASSERT_TRUE(game::WriteSaveFile(temp.path() / "data/save.sgd", start, log));
        for (const std::string& level : levels) PlayChained(level, temp.path());
    }
}

TEST(StageChain, StageTwoClearsFromTheRecordStageOnesBossLeaves) {
    const std::vector<std::string> levels = StageLevels(2);
    if (levels.empty()) GTEST_SKIP() << "stage 2 has no level with a bot yet";
    testing_support::TempFolder temp;
    PlayChained("1-4", temp.path());
    for (const std::string& level : levels) PlayChained(level, temp.path());
}

INSTANTIATE_TEST_SUITE_P(Stages, StageChain, testing::Range(2, 7));

/// A level played by a bot from a record it did not make itself: the one the level before
/// leaves (lives, score, weapon carried over), or the one a title's shortcut writes.
struct ArrivalCase {
    const char* level;
    const char* bot;         // assets/levels/<bot>.input
    game::GameData arrival;  // the record the run starts from, unless `previous` is named
    const char* next;        // the level the intro card after the tally leads to
    const char* previous;    // or: the level whose bot, played first from a fresh record, leaves it
};

void PrintTo(const ArrivalCase& c, std::ostream* out) {
    if (c.previous)
        *out << c.bot << " after " << c.previous;
    else
        *out << c.bot << " with weapon " << c.arrival.projectileNo;
}

// Until stage 2's boss exists, 3-1 starts from such a record written by hand: stage 3, level
// 1, two lives, each weapon in turn (none, the hammer, the fireball); the title's "3-1"
// shortcut leaves the same at checkpoint 3.
// The levels after it start from the record the level before leaves.
const ArrivalCase kArrivals[] = {
    {"3-1", "3-1", {3, 1, 2, 25000, 0, 0, 0, 0}, "3-2", nullptr},
    {"3-1", "3-1", {3, 1, 2, 25000, 0, 0, 1, 0}, "3-2", nullptr},
    {"3-1", "3-1", {3, 1, 2, 25000, 0, 0, 2, 1}, "3-2", nullptr},
    {"3-1", "3-1-checkpoint3", {3, 1, 2, 25000, 3, 0, 0, 0}, "3-2", nullptr},
    {"3-1", "3-1-checkpoint3", {3, 1, 2, 25000, 3, 0, 1, 0}, "3-2", nullptr},
    {"3-1", "3-1-checkpoint3", {3, 1, 2, 25000, 3, 0, 2, 0}, "3-2", nullptr},
    // Stage 2's boss leaves the record 3-1 starts from in the chained run.
    {"3-1", "3-1", {}, "3-2", "2-4"},
    {"3-2", "3-2", {}, "3-3", "3-1"},
    {"3-3", "3-3", {}, "3-4", "3-2"},
    {"3-4", "3-4", {}, "4-1", "3-3"},
    // Stage 1 chained: each level from the record its bot before leaves (1-3 and 1-4 are met
    // with the fireball).
    {"1-2", "1-2", {}, "1-3", "1-1"},
    {"1-3", "1-3", {}, "1-4", "1-2"},
    {"1-4", "1-4", {}, "2-1", "1-3"},
    // 4-1 from the record stage 3's boss leaves, and from one written by hand: stage 4, level
    // 1, two lives, each weapon in turn; the levels after it from the one the level before leaves.
    {"4-1", "4-1", {}, "4-2", "3-4"},
    {"4-1", "4-1", {4, 1, 2, 25000, 0, 0, 0, 0}, "4-2", nullptr},
    {"4-1", "4-1", {4, 1, 2, 25000, 0, 0, 1, 0}, "4-2", nullptr},
    {"4-1", "4-1", {4, 1, 2, 25000, 0, 0, 2, 1}, "4-2", nullptr},
    {"4-2", "4-2", {}, "4-3", "4-1"},
    {"4-3", "4-3", {}, "4-4", "4-2"},
    {"4-4", "4-4", {}, "5-1", "4-3"},
    // 5-1 from the record stage 4's boss leaves, and from one written by hand: stage 5, level 1,
    // two lives, each weapon in turn; with the fireball its own bot burns the basalt blocks and
    // runs through the passage the others go over. The title's "5-2" shortcut leaves stage 5,
    // level 2 at checkpoint 4, the hammer a few steps on. The levels after start from the
    // record the level before leaves.
    {"5-1", "5-1", {}, "5-2", "4-4"},
    {"5-1", "5-1", {5, 1, 2, 25000, 0, 0, 0, 0}, "5-2", nullptr},
    {"5-1", "5-1", {5, 1, 2, 25000, 0, 0, 1, 0}, "5-2", nullptr},
    {"5-1", "5-1", {5, 1, 2, 25000, 0, 0, 2, 0}, "5-2", nullptr},
    {"5-1", "5-1-fireball", {5, 1, 2, 25000, 0, 0, 2, 1}, "5-2", nullptr},
    {"5-2", "5-2-checkpoint4", {5, 2, 2, 25000, 4, 0, 0, 0}, "5-3", nullptr},
    {"5-2", "5-2-checkpoint4", {5, 2, 2, 25000, 4, 0, 2, 0}, "5-3", nullptr},
    {"5-2", "5-2", {}, "5-3", "5-1"},
    {"5-3", "5-3", {}, "5-4", "5-2"},
    {"5-4", "5-4", {}, "6-1", "5-3"},
    // 6-1 from the record the golem's defeat leaves.
    {"6-1", "6-1", {}, "6-2", "5-4"},
    // The title's "6-3" starts at checkpoint 4 with no weapon, the hammer a few steps on; a
    // hero who brings one keeps it.
    {"6-3", "6-3-checkpoint4", {6, 3, 2, 25000, 4, 0, 0, 0}, "6-4", nullptr},
    {"6-3", "6-3-checkpoint4", {6, 3, 2, 25000, 4, 0, 1, 0}, "6-4", nullptr},
    {"6-3", "6-3-checkpoint4", {6, 3, 2, 25000, 4, 0, 2, 0}, "6-4", nullptr},
};

std::string ArrivalName(const testing::TestParamInfo<ArrivalCase>& info) {
    const std::string bot = std::regex_replace(info.param.bot, std::regex("-"), "_");
    if (info.param.previous)
        return bot + "_after_" + std::regex_replace(info.param.previous, std::regex("-"), "_");
    return bot + "_weapon" + std::to_string(info.param.arrival.projectileNo);
}

class LevelArrival : public testing::TestWithParam<ArrivalCase> {};

TEST_P(LevelArrival, ClearsItsLevelFromTheRecordItArrivesWithAndCarriesItOn) {
    const ArrivalCase& c = GetParam();
    testing_support::TempFolder temp;
    const fs::path input = testing_support::SourceDir() / "assets/levels" / (std::string(c.bot) + ".input");
    const int clears = testing_support::BotClearingFrame(input);
    ASSERT_GT(clears, 0) << input << " does not say at which frame it clears the level";
    engine::Log log;
    log.SetEcho(false);
    game::GameData arrival = c.arrival;
    if (c.previous) {
        // The level before, played by its own bot from a fresh record up to this level's first frame.
        const fs::path before =
            testing_support::SourceDir() / "assets/levels" / (std::string(c.previous) + ".input");
        Play played = RunLevel(c.previous, before, testing_support::BotClearingFrame(before) + 1800,
                               temp.path(), c.level);
        ASSERT_GT(played.clearedAt, 0) << c.previous << "'s bot did not clear it";
        auto left = game::ReadSaveFile(temp.path() / "data/save.sgd", log).record;
        ASSERT_TRUE(left.has_value());
        arrival = *left;
    } else {
        fs::create_directories(temp.path() / "data");
        ASSERT_TRUE(game::WriteSaveFile(temp.path() / "data/save.sgd", arrival, log));
    }
    const bool made =
        fs::exists(testing_support::SourceDir() / "assets/scenes" / (std::string(c.next) + ".json"));
    const std::string handedTo = made ? c.next : "Entry";
    Play play = RunLevel(c.level, input, clears + 1800, temp.path(), handedTo);

    EXPECT_GT(play.clearedAt, 0) << "the exit was never reached; the hero got as far as x " << play.furthest;
    EXPECT_EQ(play.deadAt, -1) << "the hero died at frame " << play.deadAt << ", got as far as x "
                               << play.furthest;
    const std::vector<std::string> expected = {"EndScene", "SceneLoader", handedTo};
    EXPECT_EQ(play.after, expected) << "the tally, the intro card, then the next level";
    auto record = game::ReadSaveFile(temp.path() / "data/save.sgd", log).record;
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(std::to_string(record->stageNo) + "-" + std::to_string(record->levelNo), c.next);
    EXPECT_EQ(record->checkPoint, 0);
    EXPECT_EQ(record->lifeCount, arrival.lifeCount) << "no life lost";
    EXPECT_GT(record->score, arrival.score) << "the score goes on from the one it came with";
    EXPECT_GE(record->projectileNo, 1) << "a weapon in hand at the end: kept, or found on the way";
    EXPECT_GE(record->ringCount, arrival.ringCount) << "rings carried over";
}

INSTANTIATE_TEST_SUITE_P(Arrivals, LevelArrival, testing::ValuesIn(kArrivals), ArrivalName);

// Where 5-1's way forks, basalt blocks close a low passage and its roof is the high road: the
// hero who brings the fireball burns the blocks and runs through below (his own bot), the one
// with the hammer goes over (the level's bot). Each is read off the trace at the blocks' x.
TEST(LevelWays, InFiveOneTheFireballRunsThroughThePassageAndTheHammerGoesOverIt) {
    struct Way {
        const char* bot;
        int32_t projectileNo;
        bool below;
    };
    constexpr float kBlocksX = 54.3f, kRoofY = 1.44f;
    for (const Way& w : {Way{"5-1-fireball", 2, true}, Way{"5-1", 1, false}}) {
        SCOPED_TRACE(w.bot);
        testing_support::TempFolder temp;
        fs::create_directories(temp.path() / "data");
        engine::Log log;
        log.SetEcho(false);
        ASSERT_TRUE(
            game::WriteSaveFile(temp.path() / "data/save.sgd", {5, 1, 2, 0, 0, 0, w.projectileNo, 0}, log));
        const fs::path input =
            testing_support::SourceDir() / "assets/levels" / (std::string(w.bot) + ".input");
        Play play = RunLevel("5-1", input, testing_support::BotClearingFrame(input) + 10, temp.path());
        EXPECT_GT(play.clearedAt, 0);
        EXPECT_EQ(play.deadAt, -1);
        std::ifstream in(temp.path() / "trace.jsonl");
        float y = -1;
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (j["player"].is_object() && j["player"]["x"].get<float>() >= kBlocksX) {
                y = j["player"]["y"].get<float>();
                break;
            }
        }
        ASSERT_GE(y, 0) << "never reached the blocks";
        if (w.below)
            EXPECT_LT(y, kRoofY) << "through the passage";
        else
            EXPECT_GT(y, kRoofY) << "over its roof";
    }
}

/// The scenes a run's trace went through, in order.
std::vector<std::string> ScenesOf(const fs::path& trace) {
    std::vector<std::string> scenes;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const std::string scene = nlohmann::json::parse(line)["scene"];
        if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
    }
    return scenes;
}

// The whole game in one run, as a player would play it: the title's new game, then every level
// from 1-1 to 6-4 by its bot, each from the record the level before it left (lives, score,
// weapon and rings carried over), with the tallies and intro cards between, the bosses, the
// outro and the title again, and the bonus stage 1-2's bot takes on the way. Each level is its own program
// run that ends on the next scene's first frame, so the save file is the only thing handed on, as when a
// player quits and continues.
TEST(WholeGame, FromTheTitlesNewGameThroughEveryLevelToTheOutroAndBackToTheTitle) {
    const auto wallStart = std::chrono::steady_clock::now();
    testing_support::TempFolder temp;
    engine::Log log;
    log.SetEcho(false);
    const fs::path save = temp.path() / "data/save.sgd";
    long gameFrames = 0;
    std::vector<std::string> bonusStages;  // the levels whose bonus stage the bots took

    // On the title with no saved game, the first Return shows the focus on "New Game", the
    // second presses it.
    const fs::path title = temp.path() / "title.input";
    std::ofstream(title) << "90 down Return\n92 up Return\n100 down Return\n102 up Return\n";
    auto run = testing_support::RunProgram(
        std::string(FRUITRUN_APP) + " --headless --scene Entry --until-scene 1-1 --frames 600 --input '" +
        title.string() + "' --trace '" + (temp.path() / "trace.jsonl").string() + "' --data-dir '" +
        (temp.path() / "data").string() + "' 2>&1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(ScenesOf(temp.path() / "trace.jsonl"),
              (std::vector<std::string>{"Entry", "SceneLoader", "1-1"}));
    auto record = game::ReadSaveFile(save, log).record;
    ASSERT_TRUE(record.has_value());
    ASSERT_EQ(*record, (game::GameData{1, 1, 2, 0, 0, 0, 0, 0})) << "a new game's fresh record";

    for (int stage = 1; stage <= 6; ++stage) {
        for (int number = 1; number <= 4; ++number) {
            const std::string level = std::to_string(stage) + "-" + std::to_string(number);
            SCOPED_TRACE(level);
            const fs::path input = testing_support::SourceDir() / "assets/levels" / (level + ".input");
            const int clears = testing_support::BotClearingFrame(input);
            ASSERT_GT(clears, 0) << input;
            const bool last = stage == 6 && number == 4;
            const std::string next = number < 4 ? std::to_string(stage) + "-" + std::to_string(number + 1)
                                                : std::to_string(stage + 1) + "-1";
            const game::GameData arrived = *record;
            Play play = RunLevel(level, input, clears + 1800, temp.path(), last ? "Entry" : next);
            gameFrames += play.frames - 1;  // its last frame is the next run's first
            for (const std::string& scene : ScenesOf(temp.path() / "trace.jsonl"))
                if (scene == "BonusStage") bonusStages.push_back(level);
            ASSERT_GT(play.clearedAt, 0) << "not cleared; the hero got as far as x " << play.furthest;
            ASSERT_EQ(play.deadAt, -1)
                << "the hero died at frame " << play.deadAt << ", at x up to " << play.furthest;
            const std::vector<std::string> expected =
                last ? std::vector<std::string>{"Outro", "Entry"}
                     : std::vector<std::string>{"EndScene", "SceneLoader", next};
            ASSERT_EQ(play.after, expected)
                << "the tally, the intro card, the next level (or the outro, the title)";

            record = game::ReadSaveFile(save, log).record;
            ASSERT_TRUE(record.has_value());
            // After the last boss the outro marks the game finished (stage 0).
            EXPECT_EQ(record->stageNo, last ? 0 : number == 4 ? stage + 1 : stage);
            EXPECT_EQ(record->levelNo, number == 4 ? 1 : number + 1);
            EXPECT_EQ(record->checkPoint, 0);
            EXPECT_GE(record->lifeCount, arrived.lifeCount) << "no life lost (an extra one may be found)";
            EXPECT_GT(record->score, arrived.score) << "the score goes on from the one it came with";
            EXPECT_GE(record->projectileNo, 1) << "a weapon in hand at the end: kept, or found on the way";
            EXPECT_GE(record->ringCount, arrived.ringCount) << "rings carried over";
            std::cout << "[ whole game ] " << level << " cleared at frame " << play.clearedAt << ": score "
                      << record->score << ", lives " << record->lifeCount << ", weapon "
                      << record->projectileNo << ", rings " << record->ringCount << "\n";
        }
    }

    EXPECT_FALSE(bonusStages.empty()) << "a bonus stage on the way";

    // Back on the title the finished game leaves nothing to continue: with the continue button
    // hidden, the same two presses start a new game at once (no warning about the saved game).
    run = testing_support::RunProgram(
        std::string(FRUITRUN_APP) +
        " --headless --scene Entry --until-scene SceneLoader --frames 600 --input '" + title.string() +
        "' --trace '" + (temp.path() / "trace.jsonl").string() + "' --data-dir '" +
        (temp.path() / "data").string() + "' 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ScenesOf(temp.path() / "trace.jsonl"), (std::vector<std::string>{"Entry", "SceneLoader"}));
    EXPECT_EQ(game::ReadSaveFile(save, log).record, (game::GameData{1, 1, 2, 0, 0, 0, 0, 0}))
        << "new game pressed straight away, so no continue button stood before it";
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::cout << "[ whole game ] " << gameFrames << " frames of game time (" << gameFrames / 60 / 60
              << " min " << gameFrames / 60 % 60 << " s), played in " << wall
              << " s of wall time; final score " << record->score << "; bonus stages from";
    for (const std::string& level : bonusStages) std::cout << " " << level;
    std::cout << "\n";
}

}  // namespace
