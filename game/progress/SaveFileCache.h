#pragma once
#include <filesystem>
#include <optional>

#include "engine/core/SceneSystem.h"
#include "game/progress/GameData.h"
#include "game/progress/SaveFile.h"

namespace engine {
class Scene;
}

namespace game {

/// The save file as last read or written by this process, so that readers that look at it
/// every frame (the pot, the tally) cost no file I/O. Every write of the game goes through
/// SaveData, which keeps this copy up to date; the copy is dropped at each scene load, so
/// a file removed or replaced outside the game is read anew once per scene, never per frame.
class SaveFileCache : public engine::SceneSystem {
public:
    explicit SaveFileCache(engine::Scene& scene);

    const std::filesystem::path& path() const { return path_; }
    /// The file's state and record, read from the disk on first use.
    const SaveFileContents& Contents();
    /// Records what a successful write put into the file.
    void Written(const GameData& data);
    /// Forgets the copy (the file was changed behind the game's back, or moved aside).
    void Invalidate() { loaded_ = false; }
    /// The last write failed (and was logged); the next success says so.
    bool failing() const { return failing_; }
    void SetFailing(bool failing) { failing_ = failing; }

    void OnSceneLoad() override { Invalidate(); }

private:
    engine::Scene& scene_;
    std::filesystem::path path_;
    SaveFileContents contents_;
    bool loaded_ = false;
    bool failing_ = false;
};

}  // namespace game
