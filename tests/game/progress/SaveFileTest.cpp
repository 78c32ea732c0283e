/*
 * Runs ReadSaveFile and WriteSaveFile on real files in a temporary folder. Reading tells three
 * states apart: a missing file, which is silent, a valid one, and an unreadable one, which is
 * logged with its path. Writing goes through a file with ".tmp" added to the name, and the tests
 * rely on that name to force a failed write and to look for leftovers. The log is shared by all
 * calls within a test, so a loop over cases has to clear it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/progress/SaveFile.h"
#include "game/progress/SaveFileFormat.h"
#include "tests/support/TestEnv.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Opening the stream truncates an existing file, so each case replaces the one before. The stream
// closes on return, which puts the bytes on disk before the read.
void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Stream buffer iterators pass every byte on, including those that formatted input would skip as
// white space.
std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override { log.SetEcho(false); }
    testing_support::TempFolder folder;
    // Initialised from folder, so it must stay declared after it.
    fs::path save = folder.path() / "save.sgd";
    engine::Log log;
};

// No file is the normal state before the first save, so it must leave no line in the log.
TEST_F(SaveFileTest, AMissingFileIsNoRecordAndNoError) {
    SaveFileContents contents = ReadSaveFile(save, log);
    EXPECT_EQ(contents.state, SaveFileState::Missing);
    EXPECT_FALSE(contents.record);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveFileTest, AWrittenRecordReadsBack) {
    const GameData data{1, 4, 2, 40000, 2, 0, 1, 0};
    ASSERT_TRUE(WriteSaveFile(save, data, log));
    // The file holds exactly the encoder's bytes, with nothing added around them.
    EXPECT_EQ(FileBytes(save), EncodeGameData(data));
    SaveFileContents contents = ReadSaveFile(save, log);
    EXPECT_EQ(contents.state, SaveFileState::Valid);
    EXPECT_EQ(contents.record, data);
    EXPECT_FALSE(fs::exists(folder.path() / "save.sgd.tmp"));
}

TEST_F(SaveFileTest, TheSecondOfTwoWritesWins) {
    ASSERT_TRUE(WriteSaveFile(save, {1, 1, 2, 0, 3, 0, 0, 0}, log));
    ASSERT_TRUE(WriteSaveFile(save, {1, 2, 2, 500, 3, 0, 0, 0}, log));
    EXPECT_EQ(ReadSaveFile(save, log).record, (GameData{1, 2, 2, 500, 3, 0, 0, 0}));
}

// Each case expects the path and the reason in the log, and no record.
TEST_F(SaveFileTest, UnreadableFilesAreReportedWithTheirPath) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    std::vector<uint8_t> cut = EncodeGameData({1, 1, 2, 0, 0, 0, 0, 0});
    // Half a record keeps a valid header, so the failure comes further in.
    cut.resize(cut.size() / 2);
    const Case cases[] = {
        {"empty", {}, "holds no game record: offset 0"},
        {"cut in half", cut, "holds no game record: offset"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "expected a serialization header"},
        {"too large", std::vector<uint8_t>(kMaxSaveFileBytes + 1), "too large"},
    };
    for (const Case& c : cases) {
        // Without this, the message of an earlier case could satisfy the checks of the next.
        log.Clear();
        WriteBytes(save, c.bytes);
        SaveFileContents contents = ReadSaveFile(save, log);
        EXPECT_EQ(contents.state, SaveFileState::Unreadable) << c.what;
        EXPECT_FALSE(contents.record) << c.what;
        EXPECT_TRUE(log.ContainsError(save.string())) << c.what;
        EXPECT_TRUE(log.ContainsError(c.error))
            << c.what << ": " << (log.Lines().empty() ? "" : log.Lines()[0].text);
    }
}

// The path exists, so this must not count as Missing, which would pass without a log line.
TEST_F(SaveFileTest, AFolderInPlaceOfTheFileIsUnreadable) {
    fs::create_directory(save);
    EXPECT_EQ(ReadSaveFile(save, log).state, SaveFileState::Unreadable);
    EXPECT_TRUE(log.ContainsError("cannot read save file " + save.string()));
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldFileAndLogs) {
    const GameData old{2, 1, 3, 1200, 0, 1, 2, 5};
    ASSERT_TRUE(WriteSaveFile(save, old, log));
    // The temporary file cannot be created while a folder stands in its place.
    fs::create_directory(folder.path() / "save.sgd.tmp");
    EXPECT_FALSE(WriteSaveFile(save, {9, 9, 9, 9, 9, 9, 9, 9}, log));
    EXPECT_TRUE(log.ContainsError("cannot write save file " + save.string()));
    // The target is untouched because the new bytes go to the temporary file first, and that step
    // already failed.
    EXPECT_EQ(ReadSaveFile(save, log).record, old);
}

// WriteSaveFile does not create parent folders; the missing one makes it return false.
TEST_F(SaveFileTest, WritingIntoAMissingFolderFailsAndLogs) {
    fs::path nowhere = folder.path() / "no-such-folder" / "save.sgd";
    EXPECT_FALSE(WriteSaveFile(nowhere, {1, 1, 2, 0, 0, 0, 0, 0}, log));
    EXPECT_TRUE(log.ContainsError(nowhere.string()));
    EXPECT_FALSE(fs::exists(nowhere));
}

}  // namespace
}  // namespace game
