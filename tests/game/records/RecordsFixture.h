#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/records/RecordBook.h"
#include "game/records/Records.h"
#include "tests/game/scenes/MenuRunner.h"

namespace records_tests {

using scenes_tests::MenuRunner;

/// The attempt the game is timing.
inline const game::Attempt& AttemptOf(MenuRunner& r) {
    return game::RecordBook::Of(r.scene()).attempt();
}

/// Puts the hero on the level's exit for a frame.
inline void ReachExit(MenuRunner& r) {
    engine::GameObject* exit = r.Find("Exit");
    engine::GameObject* hero = r.Find("Hero");
    ASSERT_TRUE(exit && hero);
    engine::Vector3 at = exit->transform().position();
    hero->transform().SetPosition({at.x, at.y + 1, 0});
    r.Frames(1);
}

/// The records on the disk (empty records for no file); fails the test for a damaged one.
inline game::Records RecordsOnDisk(const std::filesystem::path& dataDir) {
    std::string error;
    std::optional<game::Records> r = game::ReadRecordsFile(dataDir / "records.json", error);
    EXPECT_TRUE(r) << error;
    return r.value_or(game::Records{});
}

inline void WriteRecords(const std::filesystem::path& dataDir, const game::Records& records) {
    ASSERT_TRUE(engine::WriteFileAtomically(dataDir / "records.json", game::EncodeRecords(records)));
}

/// One frame in seconds, the tolerance of a timer that may or may not count the frame its
/// scene starts or its level ends in.
inline constexpr double kFrame = 1.0 / 60;

}  // namespace records_tests
