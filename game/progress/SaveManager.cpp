#include "game/progress/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/platform/AtomicFile.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveFileCache.h"

namespace game {

void SaveManager::Start() {
    engine::Scene& s = scene();
    if (!SaveData::Exists(s)) {
        // A failed first write is logged; the scene's next save tries again.
        (void)SaveData::SaveGame(*this);
        data_ = ToGameData();
        return;
    }
    data_ = SaveData::LoadGame(s);
    if (data_) {
        CopyFrom(*data_);
        return;
    }
    // A file that holds no record (damaged, cut off, foreign) is kept aside for a look, and
    // the scene's own values start a good file, rather than playing on from no record.
    SaveFileCache* cache = s.System<SaveFileCache>();
    std::filesystem::path aside = engine::KeepAside(cache->path());
    s.log().Error(
        "save file " + cache->path().string() + " holds no game record; " +
        (aside.empty() ? std::string("it could not be moved aside") : "it is kept as " + aside.string()) +
        " and a new one is started from the scene's values");
    cache->Invalidate();
    (void)SaveData::SaveGame(*this);
    data_ = ToGameData();
}

GameData SaveManager::ToGameData() const {
    return *this;
}

void SaveManager::CopyFrom(const GameData& d) {
    static_cast<GameData&>(*this) = d;
}

void SaveManager::Register(engine::Registry& registry) {
    auto saveManager = registry.Register<SaveManager>("SaveManager");
    for (const GameDataField& f : GameDataFields())
        saveManager.Field(f.name, static_cast<int32_t SaveManager::*>(f.member), f.description);
}

}  // namespace game
