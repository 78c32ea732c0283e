#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Why a write failed: a line naming the file for the log, and the system's error number
/// (ENOSPC for a full disk, EROFS, EACCES, ...) for what the player is told.
struct WriteFailure {
    std::string message;
    int code = 0;
};

/// Replaces `path` with `bytes` so that a crash at any moment leaves either the old file or
/// the new one, never half a file: writes `path.tmp`, flushes it to the disk, renames it over
/// `path` and flushes the folder. The temporary file is always made afresh: whatever stands at
/// its name (left by a crash, or a link planted there) is removed first, never written
/// through. On failure the old file is untouched, the temporary file is removed, `error`
/// (if given) says why, and false is returned.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         WriteFailure* error = nullptr);
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error);
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text,
                         std::string* error = nullptr);

/// Reads a whole regular file, refusing files larger than `maxBytes` and anything that is not
/// a regular file (a pipe is never waited on). Empty when absent or unreadable.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                  size_t maxBytes = 64u << 20);

/// Moves a damaged file aside to `path` + `suffix`, or, when that name is taken by an earlier
/// one, to `path` + `suffix` + ".2", ".3", ...: no file kept aside is ever replaced. Returns
/// the new path, or empty when the move failed.
std::filesystem::path KeepAside(const std::filesystem::path& path, const std::string& suffix = ".bad");

/// For tests of what a kill leaves on the disk. The file operations of atomic writes (remove
/// of a stale temporary file, create, write, flush, close, rename, folder flush) are counted
/// from 0. With a limit set, operation number `limit` and every later one is not done, as
/// though the process had died just before it: nothing is cleaned up, and the writes report
/// failure. A negative limit (the default) lets every operation through.
void SetFileOperationLimit(int64_t limit);
/// Operations counted since the last SetFileOperationLimit.
int64_t FileOperationsCounted();

}  // namespace engine
