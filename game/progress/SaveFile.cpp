/*
 * Moves one GameData record between memory and disk, leaving the byte layout to EncodeGameData and
 * DecodeGameData. Writing replaces the file atomically and reports failure by its return value.
 * Reading checks kind, size and content in turn and sets the record only together with Valid.
 */
#include "game/progress/SaveFile.h"

#include <string>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "game/progress/SaveFileFormat.h"

namespace game {

bool WriteSaveFile(const std::filesystem::path& path, const GameData& data, engine::Log& log) {
    engine::WriteFailure error;
    if (WriteSaveFile(path, data, error)) return true;
    log.Error(error.message);
    return false;
}

bool WriteSaveFile(const std::filesystem::path& path, const GameData& data, engine::WriteFailure& error) {
    if (engine::WriteFileAtomically(path, EncodeGameData(data), &error)) return true;
    // Only the message gains the path; error.code stays as it was, for SaveFailureReason to map.
    error.message = "cannot write save file " + path.string() + ": " + error.message;
    return false;
}

SaveFileContents ReadSaveFile(const std::filesystem::path& path, engine::Log& log) {
    SaveFileContents result;
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    // Tested before ec, because status() may set ec for a missing file too, and a fresh
    // installation would then log an error.
    if (status.type() == std::filesystem::file_type::not_found) return result;

    result.state = SaveFileState::Unreadable;
    if (ec) {
        log.Error("cannot read save file " + path.string() + ": " + ec.message());
        return result;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        log.Error("cannot read save file " + path.string() + ": not a regular file");
        return result;
    }
    auto size = std::filesystem::file_size(path, ec);
    // A file of exactly 1048576 bytes still passes. A failed size query falls through to the read
    // below, which gets the same limit.
    if (!ec && size > kMaxSaveFileBytes) {
        log.Error("save file " + path.string() + " is " + std::to_string(size) +
                  " bytes, too large to be a save");
        return result;
    }
    std::optional<std::vector<uint8_t>> bytes = engine::ReadWholeFile(path, kMaxSaveFileBytes);
    if (!bytes) {
        log.Error("cannot read save file " + path.string());
        return result;
    }
    std::string error;
    result.record = DecodeGameData(*bytes, &error);
    if (!result.record) {
        log.Error("save file " + path.string() + " holds no game record: " + error);
        return result;
    }
    result.state = SaveFileState::Valid;
    return result;
}

}  // namespace game
