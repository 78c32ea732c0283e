#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// The app's private data folder. The app takes SDL's per-user preference folder, unless
/// `--data-dir DIR` overrides it; tests give each test its own temporary folder.
/// Returns the folder, created if needed; empty when it cannot be made. An empty
/// `organisation` leaves its level out (`~/.local/share/APP/` on Linux).
std::filesystem::path PreferenceFolder(const std::string& organisation, const std::string& app);
bool EnsureFolder(const std::filesystem::path& folder);

/// What moving an old data folder's files did: one line for each file moved, and one for
/// each file left where it was because the data folder already holds one of that name (or
/// because it could not be moved). `left` is empty when nothing was left behind.
struct DataFolderMove {
    std::vector<std::string> moved;
    std::vector<std::string> left;
};

/// Moves the files of a data folder the app used before (`old`) into `folder`, each by one
/// atomic link-and-unlink: a file is never overwritten, never lost, and at no moment absent
/// from both folders. A name the data folder already holds stays in the old folder. The old
/// folder is removed once it is empty. Nothing happens when `old` does not exist.
DataFolderMove MoveOldDataFolder(const std::filesystem::path& old, const std::filesystem::path& folder);

}  // namespace engine
