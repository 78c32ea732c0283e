#pragma once
#include <filesystem>

#include "app/CommandLine.h"

namespace app {

/// Where the game's data is: --assets; else share/games/fruitrun beside the program's games/
/// folder (FRUITRUN_ASSETS_FROM_PROGRAM, so a moved install works too); else, for a program in
/// its own build folder, the source tree's assets/; else an assets/ folder next to the program
/// or above it. Empty when there is none.
std::filesystem::path FindAssets(const CommandLine& cl, const char* argv0);

/// FindAssets, with a message naming where it looked when there is nothing there.
std::filesystem::path AssetsOrComplain(const CommandLine& cl, const char* argv0);

/// The player's data folder, ~/.local/share/fruitrun/ (empty when there is none), after moving
/// in the files of the folder earlier versions used (engine::MoveOldDataFolder).
std::filesystem::path UserDataFolder();

}  // namespace app
