#pragma once
#include <filesystem>
#include <string>

namespace engine {

/// The app's private data folder. The app takes SDL's per-user preference folder, unless
/// `--data-dir DIR` overrides it; tests give each test its own temporary folder.
/// Returns the folder, created if needed; empty when it cannot be made.
std::filesystem::path PreferenceFolder(const std::string& organisation, const std::string& app);
bool EnsureFolder(const std::filesystem::path& folder);

}  // namespace engine
