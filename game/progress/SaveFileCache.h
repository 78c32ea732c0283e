#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/SceneSystem.h"
#include "game/progress/GameData.h"
#include "game/progress/SaveFile.h"

namespace engine {
class Scene;
}

namespace game {

/// The game's save record, kept in memory beside the save file. Readers that look at it every
/// frame (the pot, the tally) cost no file I/O, and every write of the game goes through here.
///
/// The record in memory is the truth: a write the disk refuses (full, read-only, locked)
/// still makes the new record the one every scene reads, so the game goes on as though it
/// had been written, and the record is written again at the next save, at every scene load
/// and when the game quits, until the disk takes it. While it does not, `pending()` is true
/// and `reason()` tells the player why. With nothing pending, the copy is dropped at each
/// scene load, so a file replaced outside the game is read anew once per scene, never per
/// frame.
class SaveFileCache : public engine::SceneSystem {
public:
    explicit SaveFileCache(engine::Scene& scene);
    /// The game quits: a record not on the disk yet gets a last try.
    ~SaveFileCache() override;

    const std::filesystem::path& path() const { return path_; }
    /// The record's state, read from the disk on first use.
    const SaveFileContents& Contents();
    /// Makes `data` the game's record and writes it (no write when the disk already holds
    /// exactly this record). True once the record is on the disk.
    bool Save(const GameData& data);
    /// Writes a record the disk refused before; true when nothing is left pending.
    bool RetryPending();
    /// The record in memory is newer than the file.
    bool pending() const { return pending_; }
    /// Why the disk refuses the record, in the player's words; empty while nothing is pending.
    const std::string& reason() const { return reason_; }
    /// Forgets the copy (the file was changed behind the game's back, or moved aside). A
    /// record still waiting for the disk is kept: it is newer than anything on it.
    void Invalidate() {
        if (!pending_) loaded_ = false;
    }

    void OnSceneLoad() override;

private:
    bool Write(const GameData& data);

    engine::Scene& scene_;
    std::filesystem::path path_;
    SaveFileContents contents_;
    bool loaded_ = false;
    bool pending_ = false;
    std::string reason_;
};

/// What the player is told about a failed write with the system's error number `code`.
std::string SaveFailureReason(int code);

}  // namespace game
