#pragma once
#include <optional>

#include "game/progress/GameData.h"

namespace engine {
class Scene;
}

namespace game {

class SaveManager;

/// The save file's two operations. The file is save.sgd in the app's data folder.
class SaveData {
public:
    /// Writes the eight fields of `save` as the file's record, replacing the file whole.
    /// True once the record is on the disk (also when the file already held it, which costs
    /// no write). False when the write failed: the previous file stays as it was, and the
    /// first failure of a run of them is logged, so a caller that tries every frame does
    /// not fill the log.
    static bool SaveGame(SaveManager& save);
    /// The file's record, or nothing for a missing, foreign or damaged file.
    static std::optional<GameData> LoadGame(engine::Scene& scene);
    /// Whether a save file exists (of any content).
    static bool Exists(engine::Scene& scene);
};

}  // namespace game
