#pragma once
#include <optional>
#include <string>

#include "game/progress/GameData.h"

namespace engine {
class Scene;
}

namespace game {

class SaveManager;

/// The save record's operations. The file is save.sgd in the app's data folder.
class SaveData {
public:
    /// Makes the eight fields of `save` the game's record and writes them as the file's
    /// record, replacing the file whole. True once the record is on the disk (also when the
    /// file already held it, which costs no write). False when the disk refused it: the
    /// previous file stays as it was, yet every later LoadGame gives the new record, which is
    /// written again at the next save, scene load and quit (a call with a record equal to the
    /// last one is such a try too, so callers save on a change, not every frame). The first
    /// failure of a run of them is logged.
    static bool SaveGame(SaveManager& save);
    /// The file's record, or nothing for a missing, foreign or damaged file.
    static std::optional<GameData> LoadGame(engine::Scene& scene);
    /// Whether a save file exists (of any content).
    static bool Exists(engine::Scene& scene);
    /// The disk refuses the record: progress is only in memory.
    static bool Failing(engine::Scene& scene);
    /// Why, in the player's words; empty while the record is on the disk.
    static const std::string& FailureReason(engine::Scene& scene);
};

}  // namespace game
