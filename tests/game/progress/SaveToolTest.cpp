/*
 * Starts the save tool as a separate program through the shell and checks its exit code and
 * output. The codes are 0 for success, 1 for a failed write, 2 for bad arguments and 3 when there
 * is no record to dump. Files written by the tool are also read with the game's own ReadSaveFile,
 * so the two cannot drift apart.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "game/progress/SaveFile.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestEnv.h"

namespace {

namespace fs = std::filesystem;

using ToolRun = testing_support::ProgramRun;

// Runs the tool; `output` is its standard output, with its standard error too when asked for.
ToolRun RunTool(const std::string& arguments, bool withErrors = false) {
    // The arguments go into a shell command line as they are, so paths need Quoted. Standard error
    // is dropped by default, so that tests can compare the output exactly.
    return testing_support::RunProgram(std::string(FRUITRUN_SAVE_TOOL) + " " + arguments +
                                       (withErrors ? " 2>&1" : " 2>/dev/null"));
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

class SaveToolTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    fs::path save = folder.path() / "save.sgd";
};

// The eight numbers follow the member order of GameData, and dump prints them in the same order,
// so its output can serve as arguments for write.
TEST_F(SaveToolTest, WritesWhatTheGameReadsAndDumpsIt) {
    ToolRun write = RunTool("write " + Quoted(save) + " 1 4 2 40000 2 0 1 0");
    EXPECT_EQ(write.exitCode, 0);
    engine::Log log;
    log.SetEcho(false);
    EXPECT_EQ(game::ReadSaveFile(save, log).record, (game::GameData{1, 4, 2, 40000, 2, 0, 1, 0}));

    ToolRun dump = RunTool("dump " + Quoted(save));
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_EQ(dump.output, "1 4 2 40000 2 0 1 0\n");
}

// These are the last accepted values; one step beyond either end is a usage error in the test
// below.
TEST_F(SaveToolTest, KeepsTheInt32Extremes) {
    EXPECT_EQ(RunTool("write " + Quoted(save) + " -2147483648 2147483647 -1 0 0 0 0 0").exitCode, 0);
    EXPECT_EQ(RunTool("dump " + Quoted(save)).output, "-2147483648 2147483647 -1 0 0 0 0 0\n");
}

// A missing and a broken file look alike to the caller: code 3 and the same line.
TEST_F(SaveToolTest, DumpSaysNoRecordForMissingAndBrokenFiles) {
    EXPECT_EQ(RunTool("dump " + Quoted(save)).exitCode, 3);
    EXPECT_EQ(RunTool("dump " + Quoted(save)).output, "no record\n");
    std::ofstream(save) << "not a save file";
    ToolRun broken = RunTool("dump " + Quoted(save));
    EXPECT_EQ(broken.exitCode, 3);
    EXPECT_EQ(broken.output, "no record\n");
}

TEST_F(SaveToolTest, BadArgumentsPrintTheUsage) {
    const std::string file = Quoted(save);
    // Covers a missing or unknown command, one number too few or too many, text, digits with a
    // trailing letter, a fraction and values one beyond each end of Int32. The '' reaches the tool
    // as an empty argument, so the count is right and only the parsing can refuse it.
    const std::string cases[] = {
        "",
        "dump",
        "dump " + file + " extra",
        "load " + file,
        "write " + file + " 1 2 3 4 5 6 7",
        "write " + file + " 1 2 3 4 5 6 7 8 9",
        "write " + file + " 1 2 3 4 5 6 7 x",
        "write " + file + " 1 2 3 4 5 6 7 8x",
        "write " + file + " 1 2 3 4 5 6 7 ''",
        "write " + file + " 1 2 3 4 5 6 7 2147483648",
        "write " + file + " 1 2 3 4 5 6 7 -2147483649",
        "write " + file + " 1.5 2 3 4 5 6 7 8",
    };
    for (const std::string& arguments : cases) {
        // Standard error is included, so the usage text is found whichever stream it goes to.
        ToolRun run = RunTool(arguments, true);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("usage: fruitrun-save"), std::string::npos) << arguments;
    }
    // None of the refused calls may leave a file, not even those whose path and first seven
    // numbers were good.
    EXPECT_FALSE(fs::exists(save));
}

// The arguments are valid but the parent folder does not exist, which separates code 1 from the
// usage error.
TEST_F(SaveToolTest, AFailedWriteExitsWithOne) {
    EXPECT_EQ(
        RunTool("write " + Quoted(folder.path() / "missing" / "save.sgd") + " 1 1 2 0 0 0 0 0").exitCode, 1);
}

}  // namespace
