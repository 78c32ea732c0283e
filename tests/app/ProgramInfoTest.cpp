// The programs as a player or a packager meets them: --version and --help.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ProgramRun.h"

namespace {

testing_support::ProgramRun Launch(const std::string& program, const std::string& args) {
    return testing_support::RunProgram("'" + program + "' " + args + " 2>&1");
}

TEST(ProgramInfo, VersionAndHelpExitZero) {
    struct Case {
        std::string program, args, expected;
    } cases[] = {
        {FRUITRUN_APP, "--version", std::string("fruitrun ") + FRUITRUN_VERSION + "\n"},
        {FRUITRUN_SAVE_TOOL, "--version", std::string("fruitrun-save ") + FRUITRUN_VERSION + "\n"},
        {FRUITRUN_APP, "--help", "usage: fruitrun "},
        {FRUITRUN_SAVE_TOOL, "--help", "usage: fruitrun-save "},
    };
    for (const Case& c : cases) {
        testing_support::ProgramRun run = Launch(c.program, c.args);
        EXPECT_EQ(run.exitCode, 0) << c.program << " " << c.args << "\n" << run.output;
        EXPECT_EQ(run.output.substr(0, c.expected.size()), c.expected) << c.program << " " << c.args;
    }
}

}  // namespace
