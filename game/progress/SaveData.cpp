#include "game/progress/SaveData.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/progress/SaveFileCache.h"
#include "game/progress/SaveManager.h"

namespace game {

namespace {
/// The scene's copy of the save file, made on the first save or load.
SaveFileCache& CacheOf(engine::Scene& scene) {
    SaveFileCache* cache = scene.System<SaveFileCache>();
    if (!cache) cache = &scene.AddSystem(std::make_unique<SaveFileCache>(scene));
    return *cache;
}
}  // namespace

bool SaveData::SaveGame(SaveManager& save) {
    engine::Scene& scene = save.scene();
    SaveFileCache& cache = CacheOf(scene);
    GameData data = save.ToGameData();
    // Some writers save every frame (the level flow while the hero is dead); a record equal
    // to what the file already holds costs no disk flush.
    const SaveFileContents& current = cache.Contents();
    if (current.state == SaveFileState::Valid && current.record == data) return true;
    std::string error;
    if (WriteSaveFile(cache.path(), data, error)) {
        if (cache.failing()) scene.log().Info("save file " + cache.path().string() + " written again");
        cache.Written(data);
        return true;
    }
    if (!cache.failing()) scene.log().Error(error + "; the game tries again at the next save");
    cache.SetFailing(true);
    return false;
}

std::optional<GameData> SaveData::LoadGame(engine::Scene& scene) {
    return CacheOf(scene).Contents().record;
}

bool SaveData::Exists(engine::Scene& scene) {
    return CacheOf(scene).Contents().state != SaveFileState::Missing;
}

}  // namespace game
