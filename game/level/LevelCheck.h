#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

/// What `fruitrun --check-level FILE` found: every problem, each naming the file, the object
/// and the field.
struct LevelCheck {
    enum Result { kClean = 0, kProblems = 1, kUnreadable = 2 };
    Result result = kClean;
    std::vector<std::string> problems;
};

/// Loads a level without running it (nothing starts, no frame passes) and lists what a level
/// designer must mend: what the map loader refuses (unknown template, unknown or mistyped
/// field, a reference to no object, a tile without a collision shape on a ground layer) and
/// what the game needs of a level (a "Borders" zone, a hero, a start position for every
/// checkpoint number, an exit numbered 0, an unbroken "SelfCollision" strip) and moving
/// platforms that cannot move or spawners that make nothing.
/// `file` is a level scene (.json) or its map (.tmj); a map that no scene of the assets
/// names is checked on its own. The engine's scene is left empty.
LevelCheck CheckLevel(engine::Engine& engine, const std::filesystem::path& file);

/// The assets folder a file lies in: the nearest folder above it holding project.json.
std::filesystem::path AssetsFolderOf(const std::filesystem::path& file);

}  // namespace game
