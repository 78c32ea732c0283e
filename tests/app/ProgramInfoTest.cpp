// The programs as a player or a packager meets them: --version and --help, and the game
// finding its data beside an installed (or moved) copy of itself.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/TestEnv.h"

namespace {

namespace fs = std::filesystem;

// Single quotes keep a program path with spaces as one word for the shell; args go in unquoted, so
// a caller quotes the paths inside them. Folding stderr into the output lets the checks find a
// message whichever stream it was written to.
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
        // Only the start is compared, cut to the length of the expected text: --version must give
        // the exact name, version and newline, while --help may go on after its usage prefix.
        // Output shorter than that fails the comparison without throwing.
        EXPECT_EQ(run.output.substr(0, c.expected.size()), c.expected) << c.program << " " << c.args;
    }
}

// The manual pages are written by hand: each names every option its program's --help names.
TEST(ProgramInfo, TheManualPagesNameEveryOptionOfTheHelp) {
    struct Case {
        std::string program, page;
    } cases[] = {{FRUITRUN_APP, "fruitrun.6"}, {FRUITRUN_SAVE_TOOL, "fruitrun-save.6"}};
    for (const Case& c : cases) {
        std::ifstream in(testing_support::SourceDir() / "packaging" / c.page);
        std::ostringstream text;
        text << in.rdbuf();
        // A page that cannot be opened also leaves the text empty, so it stops the test here, not
        // as one failure for each option.
        ASSERT_FALSE(text.str().empty()) << c.page;
        std::string help = Launch(c.program, "--help").output;
        std::regex option("--[a-z][a-z-]*");
        for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator();
             ++it) {
            std::string name = it->str();
            // In roff source a literal hyphen is written with a backslash, so --data-dir is looked
            // for as \-\-data\-dir.
            std::string roff = std::regex_replace(name, std::regex("-"), "\\-");
            EXPECT_NE(text.str().find(roff), std::string::npos) << c.page << " does not name " << name;
        }
    }
}

// A copy of the game laid out as an install is: PREFIX/games/fruitrun and its data in
// PREFIX/share/games/fruitrun/ (here a link to the source tree's assets).
class InstalledCopyTest : public ::testing::Test {
protected:
    // Must stay declared before program, whose initialiser reads it: members are initialised in
    // the order of declaration.
    testing_support::TempFolder prefix;
    fs::path program = prefix.path() / "games" / "fruitrun";
    void SetUp() override {
        fs::create_directories(program.parent_path());
        std::error_code ec;
        // A hard link saves copying but cannot cross file systems; the error code keeps that
        // failure from throwing, so the copy can take over.
        fs::create_hard_link(FRUITRUN_APP, program, ec);
        if (ec) fs::copy_file(FRUITRUN_APP, program);
    }
    // Begins with a space so that it can be appended directly to other arguments.
    std::string DataDir() const { return " --data-dir '" + (prefix.path() / "data").string() + "'"; }
};

TEST_F(InstalledCopyTest, FindsItsDataBesideItself) {
    // Creating the link makes no missing parent folders.
    fs::create_directories(prefix.path() / "share" / "games");
    fs::create_directory_symlink(testing_support::SourceDir() / "assets",
                                 prefix.path() / "share" / "games" / "fruitrun");
    testing_support::ProgramRun run =
        Launch(program.string(), "--headless --scene 1-1 --frames 30" + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(InstalledCopyTest, WithoutItsDataItSaysWhereItLookedAndStops) {
    testing_support::ProgramRun run =
        Launch(program.string(), "--headless --scene 1-1 --frames 30" + DataDir());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // The folder is the one reached from PREFIX/games/fruitrun by going up to PREFIX and down into
    // share; nothing has created it in this test.
    EXPECT_NE(run.output.find((prefix.path() / "share" / "games" / "fruitrun").string()), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("--assets"), std::string::npos) << run.output;
    // --assets still overrides.
    run = Launch(program.string(), "--headless --scene 1-1 --frames 30 --assets '" +
                                       (testing_support::SourceDir() / "assets").string() + "'" + DataDir());
    // The prefix still has no share folder, so success here depends on the folder given.
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
