#include "game/progress/SaveData.h"

#include "engine/core/Scene.h"
#include "game/progress/SaveFileCache.h"
#include "game/progress/SaveManager.h"

namespace game {

namespace {
/// The game's record and the save file behind it, made on the first save or load.
SaveFileCache& CacheOf(engine::Scene& scene) {
    SaveFileCache* cache = scene.System<SaveFileCache>();
    if (!cache) cache = &scene.AddSystem(std::make_unique<SaveFileCache>(scene));
    return *cache;
}
}  // namespace

bool SaveData::SaveGame(SaveManager& save) {
    return CacheOf(save.scene()).Save(save.ToGameData());
}

std::optional<GameData> SaveData::LoadGame(engine::Scene& scene) {
    return CacheOf(scene).Contents().record;
}

bool SaveData::Exists(engine::Scene& scene) {
    return CacheOf(scene).Contents().state != SaveFileState::Missing;
}

bool SaveData::Failing(engine::Scene& scene) {
    return CacheOf(scene).pending();
}

const std::string& SaveData::FailureReason(engine::Scene& scene) {
    return CacheOf(scene).reason();
}

}  // namespace game
