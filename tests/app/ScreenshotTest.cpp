// A screenshot that cannot be written (a full disk, a folder in its place) is an error with a
// message and a non-zero exit, never an empty file and exit 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/TestEnv.h"

namespace {

testing_support::ProgramRun Shoot(const std::filesystem::path& data, const std::string& target) {
    return testing_support::RunProgram(std::string(FRUITRUN_APP) +
                                       " --headless --scene Entry --frames 2 --data-dir '" + data.string() +
                                       "' --screenshot '" + target + "' 2>&1");
}

TEST(Screenshot, OntoAFullDiskOrAFolderIsAnErrorWithTheFileNamed) {
    testing_support::TempFolder temp;
    std::filesystem::create_directory(temp.path() / "taken.png");
    struct Case {
        std::string target, fragment;
    };
    for (const Case& c : {Case{"/dev/full", "/dev/full: cannot write the PNG (No space left on device)"},
                          Case{(temp.path() / "taken.png").string(), "taken.png: cannot be created"}}) {
        SCOPED_TRACE(c.target);
        testing_support::ProgramRun run = Shoot(temp.path() / "data", c.target);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.fragment), std::string::npos) << run.output;
    }
    testing_support::ProgramRun good = Shoot(temp.path() / "data", (temp.path() / "good.png").string());
    EXPECT_EQ(good.exitCode, 0) << good.output;
    EXPECT_GT(std::filesystem::file_size(temp.path() / "good.png"), 1000u);
}

}  // namespace
