#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Replaces `path` with `bytes` so that a crash at any moment leaves either the old file or
/// the new one, never half a file: writes `path.tmp`, flushes it to the disk, renames it over
/// `path` and flushes the folder. On failure the old file is untouched, the temporary file is
/// removed, `error` (if given) says why, and false is returned.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error = nullptr);
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text,
                         std::string* error = nullptr);

/// Reads a whole file, refusing files larger than `maxBytes`. Empty when absent or unreadable.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                  size_t maxBytes = 64u << 20);

/// Moves a damaged file aside to `path` + `suffix` (replacing an older one kept there) and
/// returns the new path, or empty when the move failed.
std::filesystem::path KeepAside(const std::filesystem::path& path, const std::string& suffix = ".bad");

}  // namespace engine
