#pragma once
#include <filesystem>
#include <string>

namespace engine {

/// Reads a whole data file (scene, template, animation, sprite sheet, sound) into `text`.
/// Anything that is not a readable regular file of at most `maxBytes` (a folder, a file that
/// fails while being read, one too large) is refused with `error` naming the path and the
/// reason; no stream error escapes as an exception.
bool ReadTextFile(const std::filesystem::path& path, std::string& text, std::string& error,
                  size_t maxBytes = 64u << 20);

}  // namespace engine
