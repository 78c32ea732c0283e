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
        SaveData::SaveGame(*this);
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
    SaveData::SaveGame(*this);
    data_ = ToGameData();
}

GameData SaveManager::ToGameData() const {
    return {stageNo, levelNo, lifeCount, score, checkPoint, potCollected, projectileNo, ringCount};
}

void SaveManager::CopyFrom(const GameData& d) {
    stageNo = d.stageNo;
    levelNo = d.levelNo;
    lifeCount = d.lifeCount;
    score = d.score;
    checkPoint = d.checkPoint;
    potCollected = d.potCollected;
    projectileNo = d.projectileNo;
    ringCount = d.ringCount;
}

void SaveManager::Register(engine::Registry& registry) {
    registry.Register<SaveManager>("SaveManager")
        .Field("stageNo", &SaveManager::stageNo, "stage written to a new save file")
        .Field("levelNo", &SaveManager::levelNo, "level written to a new save file")
        .Field("lifeCount", &SaveManager::lifeCount, "lives written to a new save file")
        .Field("score", &SaveManager::score, "score written to a new save file")
        .Field("checkPoint", &SaveManager::checkPoint, "checkpoint number written to a new save file")
        .Field("potCollected", &SaveManager::potCollected,
               "hidden pot flag (0 or 1) written to a new save file")
        .Field("projectileNo", &SaveManager::projectileNo, "projectile kind written to a new save file")
        .Field("ringCount", &SaveManager::ringCount, "rings written to a new save file");
}

}  // namespace game
