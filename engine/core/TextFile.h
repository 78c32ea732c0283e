#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Opens `path` for reading only if it is a regular file, without ever waiting on it: a named
/// pipe, a device or a folder at that path is refused at once (a pipe would otherwise hold the
/// game at its start until something wrote to it). Returns the open descriptor (close it with
/// ::close), or -1 with `error` naming the path and the reason.
int OpenRegularFile(const std::filesystem::path& path, std::string& error);

/// Reads a whole regular file of at most `maxBytes` into `bytes`. Anything else (missing,
/// a folder, a pipe, a file that fails while being read, one too large) is refused with
/// `error` naming the path and the reason; no stream error escapes as an exception.
bool ReadRegularFile(const std::filesystem::path& path, std::string& bytes, std::string& error,
                     size_t maxBytes = 64u << 20);

/// Reads a whole data file (scene, template, animation, sprite sheet, sound) into `text`,
/// as ReadRegularFile does.
bool ReadTextFile(const std::filesystem::path& path, std::string& text, std::string& error,
                  size_t maxBytes = 64u << 20);

}  // namespace engine
