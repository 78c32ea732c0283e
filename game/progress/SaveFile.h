#pragma once
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/progress/GameData.h"

namespace game {

/// What reading the save file found.
enum class SaveFileState {
    Missing,     ///< no file: a fresh installation
    Valid,       ///< the file holds a GameData record
    Unreadable,  ///< the file exists but could not be read or holds no GameData record
};

struct SaveFileContents {
    SaveFileState state = SaveFileState::Missing;
    std::optional<GameData> record;  ///< set exactly when state is Valid
};

/// Real save files are about 250 bytes; anything past this is not one of ours.
inline constexpr size_t kMaxSaveFileBytes = 1u << 20;

/// Replaces the file at `path` with `data`, whole: a crash or a failed write leaves the
/// previous file as it was. A failure is logged with the file's path; returns false then.
bool WriteSaveFile(const std::filesystem::path& path, const GameData& data, engine::Log& log);
/// The same without a log line: what went wrong, with the file's path and the system's
/// error number, goes to `error`.
bool WriteSaveFile(const std::filesystem::path& path, const GameData& data, engine::WriteFailure& error);

/// Reads the file at `path` anew. A missing file is not an error; an unreadable one is
/// logged with its path and what was wrong with it.
SaveFileContents ReadSaveFile(const std::filesystem::path& path, engine::Log& log);

}  // namespace game
