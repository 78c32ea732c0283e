// fruitrun --headless with an input script and a trace, as testers, bug reports and the
// level bots run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/TestEnv.h"

namespace {

using Result = testing_support::ProgramRun;

// Runs the game with the arguments; the output has its standard error too.
Result RunApp(const std::string& args) {
    // The arguments go into the command line as they are, without quotes, so a path in them must
    // not contain a space.
    return testing_support::RunProgram(std::string(FRUITRUN_APP) + " " + args + " 2>&1");
}

// Binary mode keeps line ends as written, so comparing two texts compares the files' bytes. A file
// that cannot be opened gives an empty text, which the callers notice by counting lines.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The newline that ends the text adds no empty line: "a\nb\n" gives two. The number of lines is
// therefore the number of frames traced.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Fixtures are read straight from the source tree, so the tests do not depend on the folder they
// are started in.
std::string Fixture(const std::string& name) {
    return (testing_support::SourceDir() / "tests/fixtures/scripted" / name).string();
}

// Runs the falling-box scene with its input script; the trace's text.
std::string TraceOfFall(const testing_support::TempFolder& temp, const std::string& name) {
    // Both paths come from `name`: "first.jsonl" gets the data folder "first.jsonl.data". Two runs
    // in one temporary folder need different names, or the second would find what the first had
    // saved and overwrite its trace.
    std::filesystem::path trace = temp.path() / name;
    Result r =
        RunApp("--headless --scene " + Fixture("Fall.json") + " --frames 90 --input " + Fixture("Fall.txt") +
               " --trace " + trace.string() + " --data-dir " + (temp.path() / name).string() + ".data");
    // EXPECT, since ASSERT works only in functions that return void. After a failed run the test
    // goes on with whatever text the trace has.
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return ReadAll(trace);
}

TEST(ScriptedRun, TheSameInputGivesByteIdenticalTraces) {
    testing_support::TempFolder temp;
    std::string first = TraceOfFall(temp, "first.jsonl");
    std::string second = TraceOfFall(temp, "second.jsonl");
    // Checked before the comparison, because two empty traces would be equal as well.
    ASSERT_EQ(Lines(first).size(), 90u);
    EXPECT_EQ(first, second);
}

TEST(ScriptedRun, TheTraceHasOneObjectPerFrameWithTheHerosState) {
    testing_support::TempFolder temp;
    std::vector<std::string> lines = Lines(TraceOfFall(temp, "trace.jsonl"));
    ASSERT_EQ(lines.size(), 90u);
    // The order counts as well as the names: the list is compared as a sequence with the keys of
    // each line. A field added to the trace has to be added here in its place.
    const std::vector<std::string> keys = {"frame",        "scene",     "player", "vitalityCount",
                                           "score",        "lifeCount", "isDead", "levelCleared",
                                           "projectileNo", "skating",   "paused"};
    for (size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE(lines[k]);
        // ordered_json keeps the keys in the order of the file; the plain json type would sort
        // them by name and hide a change of order.
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(lines[k]);
        std::vector<std::string> seen;
        for (auto it = j.begin(); it != j.end(); ++it) seen.push_back(it.key());
        ASSERT_EQ(seen, keys);
        EXPECT_EQ(j["frame"], int(k));
        EXPECT_EQ(j["scene"], "Fall") << "named after the scene file";
        ASSERT_TRUE(j["player"].is_object());
        std::vector<std::string> playerKeys;
        for (auto it = j["player"].begin(); it != j["player"].end(); ++it) playerKeys.push_back(it.key());
        // The extra parentheses keep the macro from taking the commas between the braces as
        // separators of its own arguments.
        EXPECT_EQ(playerKeys, (std::vector<std::string>{"x", "y", "vx", "vy", "below"}));
    }
    // The box fell through the apple (from the project's own templates): 50 points, one unit.
    nlohmann::json last = nlohmann::json::parse(lines.back());
    EXPECT_EQ(last["score"], 50);
    EXPECT_EQ(last["vitalityCount"], 1);
    // The box has to end at -0.27, give or take 0.02, so at a height between -0.29 and -0.25.
    EXPECT_NEAR(last["player"]["y"].get<float>(), -0.4f + 0.13f, 0.02f) << "resting on the ground";
    // Floats keep at least 6 significant digits: 0.6 as a float reads back exactly.
    nlohmann::json first = nlohmann::json::parse(lines.front());
    // Read as a float before comparing: 0.6 parsed as a double differs from 0.6f, and only the
    // conversion brings both to the same value.
    EXPECT_EQ(first["player"]["y"].get<float>(), 0.6f) << lines.front();
}

TEST(ScriptedRun, WithoutAnObjectTaggedPlayerThePlayerIsNull) {
    testing_support::TempFolder temp;
    std::filesystem::path trace = temp.path() / "t.jsonl";
    Result r = RunApp("--headless --scene " + Fixture("NoHero.json") + " --frames 3 --trace " +
                      trace.string() + " --data-dir " + temp.path().string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> lines = Lines(ReadAll(trace));
    ASSERT_EQ(lines.size(), 3u);
    // The last of the three frames is looked at, so the player is still null after the scene has
    // run for a while.
    EXPECT_TRUE(nlohmann::json::parse(lines[2])["player"].is_null()) << lines[2];
}

TEST(ScriptedRun, AMalformedInputLineStopsTheRunBeforeItStarts) {
    testing_support::TempFolder temp;
    std::filesystem::path input = temp.path() / "bad.txt";
    std::ofstream(input) << "# fine\n0 down Right\n7 dwn Space\n";
    std::filesystem::path trace = temp.path() / "t.jsonl";
    Result r = RunApp("--headless --scene " + Fixture("Fall.json") + " --frames 10 --input " +
                      input.string() + " --trace " + trace.string() + " --data-dir " + temp.path().string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find(input.string() + ":3: "), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("loaded"), std::string::npos) << "no scene was loaded\n" << r.output;
    // No trace file at all, not even an empty one: the script is checked before the trace is
    // opened.
    EXPECT_FALSE(std::filesystem::exists(trace));
}

// Each run is refused with exit code 2, as for a malformed script, and for a missing file the
// output names it.
TEST(ScriptedRun, AMissingSceneFileOrInputFileIsRefused) {
    testing_support::TempFolder temp;
    Result r = RunApp("--headless --scene " + (temp.path() / "none.json").string() +
                      " --frames 1 --data-dir " + temp.path().string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("none.json"), std::string::npos) << r.output;
    r = RunApp("--headless --scene " + Fixture("Fall.json") + " --frames 1 --input " +
               (temp.path() / "none.txt").string() + " --data-dir " + temp.path().string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("none.txt"), std::string::npos) << r.output;
    // A folder needs its own case because on Linux it can be opened like a file and fails only
    // when read, so a check of the opening alone would take it for an empty script.
    r = RunApp("--headless --scene " + Fixture("Fall.json") + " --frames 1 --input " + temp.path().string() +
               " --data-dir " + temp.path().string());
    EXPECT_EQ(r.exitCode, 2) << "a folder is no script\n" << r.output;
    EXPECT_EQ(RunApp("--headless --record x.txt --frames 1").exitCode, 2) << "recording needs the window";
}

}  // namespace

namespace {

// The hero from the project's template, run by a script: the same trace twice, and in it he
// runs, jumps, lands and eats what lies on his way.
TEST(ScriptedRun, TheHeroRunByAScriptGivesTheSameTraceTwice) {
    testing_support::TempFolder temp;
    std::string traces[2];
    for (int i = 0; i < 2; ++i) {
        std::filesystem::path trace = temp.path() / ("hero" + std::to_string(i) + ".jsonl");
        // Each run has its own data folder, data0 and data1, so nothing saved by the first can
        // change the second.
        Result r = RunApp("--headless --scene " + Fixture("HeroRun.json") + " --frames 180 --input " +
                          Fixture("HeroRun.txt") + " --trace " + trace.string() + " --data-dir " +
                          (temp.path() / ("data" + std::to_string(i))).string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        traces[i] = ReadAll(trace);
    }
    // With the traces equal, the checks that follow need to read only the first.
    EXPECT_EQ(traces[0], traces[1]);
    std::vector<std::string> lines = Lines(traces[0]);
    ASSERT_EQ(lines.size(), 180u);
    // The peak is sought over all frames because he is back on the ground by the last one.
    // Starting from 0 does no harm, as the peak has to exceed 0.5.
    float highest = 0;
    for (const std::string& line : lines)
        highest = std::max(highest, nlohmann::json::parse(line)["player"]["y"].get<float>());
    nlohmann::json last = nlohmann::json::parse(lines.back());
    EXPECT_GT(highest, 0.5f) << "he jumped";
    EXPECT_GT(last["player"]["x"].get<float>(), 2.0f) << "he ran right";
    EXPECT_TRUE(last["player"]["below"].get<bool>()) << "and stands on the ground";
    EXPECT_GT(last["score"].get<int>(), 0) << "fruit on his way";
    EXPECT_GT(last["vitalityCount"].get<int>(), 11);
}

}  // namespace
