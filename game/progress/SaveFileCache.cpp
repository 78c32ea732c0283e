/*
 * Reads the save file on first demand and keeps the result until it is invalidated; a successful
 * write replaces it without a read.
 */
#include "game/progress/SaveFileCache.h"

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"

namespace game {

SaveFileCache::SaveFileCache(engine::Scene& scene)
    : scene_(scene), path_(scene.engine().dataDir() / "save.sgd") {}

const SaveFileContents& SaveFileCache::Contents() {
    if (!loaded_) {
        // Any outcome is kept, so a bad file is not read and logged again on each call.
        contents_ = ReadSaveFile(path_, scene_.log());
        loaded_ = true;
    }
    return contents_;
}

void SaveFileCache::Written(const GameData& data) {
    contents_.state = SaveFileState::Valid;
    contents_.record = data;
    loaded_ = true;
    failing_ = false;
}

}  // namespace game
