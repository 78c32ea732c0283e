// Moving the files of the data folder earlier versions used (~/.local/share/fruitrun/fruitrun/)
// into today's (~/.local/share/fruitrun/): moved once, never lost, never overwritten.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/DataFolder.h"
#include "tests/support/TestEnv.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so it is closed, and its bytes are in the file, before the next
// statement runs. Opening truncates: a second call on one name replaces the text. Nothing checks
// that the open worked, so the parent folder must exist already.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Gives "" for a missing file just as for an empty one, because the open is not checked. Comparing
// with non-empty text therefore proves that the file exists as well.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The real layout: the old folder lies inside the new one.
class DataFolderMoveTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: `folder` needs `temp` and `old` needs
    // `folder`, so these three lines cannot change places.
    testing_support::TempFolder temp;
    fs::path folder = temp.path() / "fruitrun";
    fs::path old = folder / "fruitrun";
    void SetUp() override { fs::create_directories(old); }
};

TEST_F(DataFolderMoveTest, MovesTheSaveTheSettingsAndEveryOtherFileOnceAndRemovesTheOldFolder) {
    Write(old / "save.sgd", "old save");
    Write(old / "settings.json", "{\"buttonDefault\": 1}");
    Write(old / "records.json", "records");
    engine::DataFolderMove move = engine::MoveOldDataFolder(old, folder);
    EXPECT_EQ(move.moved.size(), 3u);
    EXPECT_TRUE(move.left.empty());
    EXPECT_EQ(Read(folder / "save.sgd"), "old save");
    EXPECT_EQ(Read(folder / "settings.json"), "{\"buttonDefault\": 1}");
    EXPECT_EQ(Read(folder / "records.json"), "records");
    EXPECT_FALSE(fs::exists(old)) << "the emptied old folder goes";

    // The next start finds nothing to move and changes nothing.
    Write(folder / "save.sgd", "played since");
    // `old` is gone by now, so this call gets a path that does not exist. The save was rewritten
    // just before, so a second copy of "old save" would show.
    move = engine::MoveOldDataFolder(old, folder);
    EXPECT_TRUE(move.moved.empty());
    EXPECT_TRUE(move.left.empty());
    EXPECT_EQ(Read(folder / "save.sgd"), "played since");
}

TEST_F(DataFolderMoveTest, ASaveInTheNewFolderIsNeverOverwrittenAndTheOldOneIsKept) {
    Write(old / "save.sgd", "old save");
    Write(old / "settings.json", "old settings");
    Write(folder / "save.sgd", "new save");
    engine::DataFolderMove move = engine::MoveOldDataFolder(old, folder);
    // An assertion that stops the test, since the next lines index `left[0]`.
    ASSERT_EQ(move.left.size(), 1u);
    EXPECT_NE(move.left[0].find("save.sgd"), std::string::npos) << move.left[0];
    EXPECT_NE(move.left[0].find("already exists"), std::string::npos) << move.left[0];
    EXPECT_EQ(Read(folder / "save.sgd"), "new save");
    EXPECT_EQ(Read(old / "save.sgd"), "old save") << "the old save is not lost";
    EXPECT_EQ(Read(folder / "settings.json"), "old settings") << "what does not clash still moves";
    EXPECT_FALSE(fs::exists(old / "settings.json"));
    EXPECT_TRUE(fs::is_directory(old)) << "the folder stays while it holds a file";
}

TEST_F(DataFolderMoveTest, AMoveStoppedBetweenItsTwoStepsIsFinished) {
    // Both names hold one file, as when the game was stopped between link and unlink.
    Write(old / "save.sgd", "old save");
    // Both paths now exist, as in the clash above, but they name one file rather than two. That is
    // why this counts as moved and leaves nothing behind.
    fs::create_hard_link(old / "save.sgd", folder / "save.sgd");
    engine::DataFolderMove move = engine::MoveOldDataFolder(old, folder);
    EXPECT_EQ(move.moved.size(), 1u);
    EXPECT_TRUE(move.left.empty());
    EXPECT_EQ(Read(folder / "save.sgd"), "old save");
    EXPECT_FALSE(fs::exists(old));
}

TEST_F(DataFolderMoveTest, NoOldFolderIsNothingToDo) {
    // Removes only an empty folder, which is what SetUp leaves.
    fs::remove(old);
    Write(folder / "save.sgd", "new save");
    engine::DataFolderMove move = engine::MoveOldDataFolder(old, folder);
    EXPECT_TRUE(move.moved.empty());
    EXPECT_TRUE(move.left.empty());
    EXPECT_EQ(Read(folder / "save.sgd"), "new save");
}

TEST_F(DataFolderMoveTest, AFolderInsideTheOldOneStaysThere) {
    fs::create_directories(old / "shots");
    Write(old / "shots" / "a.png", "png");
    Write(old / "save.sgd", "old save");
    engine::DataFolderMove move = engine::MoveOldDataFolder(old, folder);
    // Only the save is counted: neither the inner folder nor the picture in it is a moved file.
    EXPECT_EQ(move.moved.size(), 1u);
    EXPECT_EQ(Read(old / "shots" / "a.png"), "png");
    EXPECT_EQ(Read(folder / "save.sgd"), "old save");
}

TEST(PreferenceFolder, AnEmptyOrganisationGivesTheAppsNameOnce) {
    testing_support::TempFolder home;
    const char* was = std::getenv("XDG_DATA_HOME");
    // Copied before the variable is changed, since setenv may invalidate the text getenv points
    // to. Afterwards `was` only tells whether the variable was set at all, so that an unset one is
    // unset again and not left empty.
    std::string saved = was ? was : "";
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    fs::path folder = engine::PreferenceFolder("", "fruitrun");
    if (was)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    // The empty last part gives the expected path a closing separator, and lexically_normal keeps
    // it, so the result has to end in one too. Doubled separators are folded and do not matter,
    // but a second "fruitrun" would fail.
    EXPECT_EQ(fs::path(folder).lexically_normal(), (home.path() / "fruitrun" / "").lexically_normal());
    // The home folder was new, so the call itself must have made this one.
    EXPECT_TRUE(fs::is_directory(home.path() / "fruitrun"));
}

}  // namespace
