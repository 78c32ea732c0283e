// The game killed while a checkpoint of level 1-1 saves, at each of the save's file operations
// in turn: each restart finds the record before the checkpoint or the one after it, never a
// mix of the two, and plays on from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/platform/AtomicFile.h"
#include "game/player/PlayerController.h"
#include "game/progress/SaveData.h"
#include "tests/game/scenes/MenuRunner.h"

namespace {

using game::GameData;
using game::PlayerController;
using scenes_tests::MenuRunner;

struct KillCase {
    const char* checkpoint;
    GameData before;  ///< on the disk when the hero reaches the checkpoint
    GameData after;   ///< what the checkpoint saves
    /// File operations of its frame: one write of the save file (remove a stale temporary
    /// file, create, write, flush, close, rename, flush the folder); the exit's frame then
    /// also stores the vitality setting for the tally, the same way, and then the records: the
    /// ghost of the new best run and records.json (7 each).
    int64_t operations;
};

/// One life of the game on `dataDir`: 1-1 from `before`, the hero put on `checkpoint`, and
/// the process "killed" at file operation `killAt` (negative: not killed). Returns the number
/// of file operations the checkpoint's frame did.
int64_t PlayUntilKilled(const std::filesystem::path& dataDir, const KillCase& c, int64_t killAt) {
    MenuRunner r(dataDir);
    r.WriteRecord(c.before);
    EXPECT_TRUE(r.Load("1-1"));
    r.Frames(1);
    PlayerController::score = 4321;
    PlayerController::lifeCount = 5;
    PlayerController::vitalityCount = 8;
    engine::GameObject* hero = r.Find("Hero");
    engine::GameObject* checkpoint = r.Find(c.checkpoint);
    EXPECT_TRUE(hero && checkpoint);
    if (!hero || !checkpoint) return 0;
    engine::Vector3 at = checkpoint->transform().position();
    engine::SetFileOperationLimit(killAt);
    hero->transform().SetPosition({at.x, at.y + 1, 0});
    r.Frames(1);
    int64_t operations = engine::FileOperationsCounted();
    // The runner goes with the limit still set: like a dead process, it writes nothing more.
    return operations;
}

TEST(SaveKillTest, AKillAtAnyFileOperationOfACheckpointOrAnExitLeavesTheRecordBeforeOrAfter) {
    const GameData before{1, 1, 2, 1500, 0, 0, 1, 3};
    const KillCase cases[] = {
        // The three rings of the record are carried on.
        {"Checkpoint 2", before, {1, 1, 5, 4321, 2, 0, 1, 3}, 7},
        // The exit: next level, no pot, its own number, and 8 units of vitality at 150 points.
        {"Exit", before, {1, 2, 5, 4321 + 8 * 150, 0, 0, 1, 3}, 28},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.checkpoint);
        int64_t operations = 0;
        {
            testing_support::TempFolder data;
            operations = PlayUntilKilled(data.path(), c, -1);
            engine::SetFileOperationLimit(-1);
            MenuRunner check(data.path());
            ASSERT_EQ(check.Record(), c.after) << "the checkpoint's whole record, written";
        }
        EXPECT_EQ(operations, c.operations) << "the checkpoint writes its record once, before the records";
        for (int64_t killAt = 0; killAt <= operations; ++killAt) {
            SCOPED_TRACE("killed before file operation " + std::to_string(killAt));
            testing_support::TempFolder data;
            PlayUntilKilled(data.path(), c, killAt);
            engine::SetFileOperationLimit(-1);

            // The next start of the game: the record is one of the two, and the game plays on
            // from it through the intro card into the level it names.
            MenuRunner restart(data.path());
            std::optional<GameData> found = restart.Record();
            ASSERT_TRUE(found.has_value());
            EXPECT_TRUE(*found == c.before || *found == c.after);
            ASSERT_TRUE(restart.Load("SceneLoader"));
            std::string level = "1-" + std::to_string(found->levelNo);
            EXPECT_LT(restart.RunUntilScene(level, 3), 3.0f);
            restart.Frames(2);
            EXPECT_FALSE(game::SaveData::Failing(restart.scene()))
                << "a temporary file left behind blocks no save";
            EXPECT_EQ(restart.Record(), found);
        }
    }
}

}  // namespace
