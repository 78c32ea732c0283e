#pragma once
#include <optional>

#include "engine/core/Log.h"
#include "game/progress/SaveFile.h"
#include "tests/support/SceneRunner.h"

namespace progress_tests {

/// The record in the runner's save file, read straight from the disk (not the game's cache).
inline std::optional<game::GameData> SavedRecord(const testing_support::SceneRunner& r) {
    engine::Log log;
    log.SetEcho(false);
    return game::ReadSaveFile(r.dataDir() / "save.sgd", log).record;
}

}  // namespace progress_tests
