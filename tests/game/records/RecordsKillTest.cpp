// The game killed at each file operation of a cleared level's records write (the ghost of the
// new best run, then records.json): each restart reads the records as they were before the
// clear or as the clear left them, never half of a file, and a ghost file is whole or absent.
#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "game/records/GhostTrack.h"
#include "tests/game/records/RecordsFixture.h"

namespace {

using records_tests::MenuRunner;

/// One life of the game on `dataDir`: 1-1 from its start with `before` on the disk, `played`
/// frames, then the exit with the process "killed" at file operation `killAt` (negative: not
/// killed). Returns the file operations of the exit's frame.
int64_t ClearKilledAt(const std::filesystem::path& dataDir, const game::Records& before, int played,
                      int64_t killAt) {
    records_tests::WriteRecords(dataDir, before);
    MenuRunner r(dataDir);
    r.WriteRecord({1, 1, 2, 0, 0, 0, 0, 0});
    EXPECT_TRUE(r.Load("1-1"));
    r.Frames(played);
    engine::SetFileOperationLimit(killAt);
    records_tests::ReachExit(r);
    // The runner goes with the limit still set: like a dead process, it writes nothing more.
    return engine::FileOperationsCounted();
}

TEST(RecordsKillTest, AKillAtAnyFileOperationOfTheRecordsLeavesTheOldOrTheNewRecords) {
    game::Records before;
    before.levels["1-1"] = {true, 500.0, 300, 1, 39, 0};  // a slow clear
    const int played = 90;
    int64_t operations = 0;
    game::Records after;
    {
        testing_support::TempFolder data;
        operations = ClearKilledAt(data.path(), before, played, -1);
        after = records_tests::RecordsOnDisk(data.path());
        ASSERT_TRUE(after.levels["1-1"].bestTime);
        EXPECT_LT(*after.levels["1-1"].bestTime, 500.0) << "the faster clear is the new best";
    }
    EXPECT_EQ(operations, 28) << "the save (7), the tally's setting (7), the ghost (7), records.json (7)";
    for (int64_t killAt = 0; killAt <= operations; ++killAt) {
        SCOPED_TRACE("killed before file operation " + std::to_string(killAt));
        testing_support::TempFolder data;
        ClearKilledAt(data.path(), before, played, killAt);
        engine::SetFileOperationLimit(-1);
        game::Records found = records_tests::RecordsOnDisk(data.path());
        EXPECT_TRUE(found == before || found == after);
        if (std::optional<std::vector<uint8_t>> ghost =
                engine::ReadWholeFile(data.path() / "ghost-1-1.bin")) {
            std::string error;
            auto track = game::DecodeGhost(*ghost, error);
            ASSERT_TRUE(track) << error;
            EXPECT_GE(track->frames.size(), size_t(played));
            EXPECT_LE(track->frames.size(), size_t(played + 1));
        }
    }
}

}  // namespace
