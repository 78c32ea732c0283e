/*
 * Keeps the game's record in memory in front of save.sgd. Contents fills the copy on first use,
 * and Save replaces it before trying the disk. A refused write sets pending_, which stops
 * Invalidate from dropping the copy and makes later saves, scene loads and the destructor try
 * again.
 */
#include "game/progress/SaveFileCache.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"

namespace game {

SaveFileCache::SaveFileCache(engine::Scene& scene)
    : scene_(scene), path_(scene.engine().dataDir() / "save.sgd") {}

SaveFileCache::~SaveFileCache() {
    if (pending_) RetryPending();
}

const SaveFileContents& SaveFileCache::Contents() {
    if (!loaded_) {
        contents_ = ReadSaveFile(path_, scene_.log());
        loaded_ = true;
    }
    return contents_;
}

bool SaveFileCache::Save(const GameData& data) {
    const SaveFileContents& current = Contents();
    // Worked out before contents_ changes: current refers to that same object, so a later
    // comparison would always find them equal.
    bool same = current.state == SaveFileState::Valid && current.record == data;
    // From here on this is the game's record, whatever the disk says.
    contents_.state = SaveFileState::Valid;
    contents_.record = data;
    // After a refused write, memory equals data while the file does not, so an equal record is
    // skipped only with nothing pending.
    if (same && !pending_) return true;
    return Write(data);
}

bool SaveFileCache::RetryPending() {
    if (!pending_ || !contents_.record) return true;
    return Write(*contents_.record);
}

void SaveFileCache::OnSceneLoad() {
    // The retry comes first: success clears pending_, so Invalidate then drops the copy and the
    // new scene reads the file anew.
    if (pending_) RetryPending();
    Invalidate();
}

bool SaveFileCache::Write(const GameData& data) {
    engine::WriteFailure error;
    if (WriteSaveFile(path_, data, error)) {
        if (pending_) scene_.log().Info("save file " + path_.string() + " written again");
        pending_ = false;
        reason_.clear();
        return true;
    }
    // A run of failures is logged once: the game tries again at every save and scene load.
    if (!pending_) scene_.log().Error(error.message + "; the game plays on and tries again at the next save");
    // Set after the test above, which needs the old value to recognise the first failure of a run.
    pending_ = true;
    reason_ = SaveFailureReason(error.code);
    return false;
}

std::string SaveFailureReason(int code) {
    switch (code) {
        case ENOSPC:
        case EDQUOT:
            return "THE DISK IS FULL";
        case EROFS:
            return "THE SAVE FOLDER IS READ-ONLY";
        case EACCES:
        case EPERM:
            return "THE GAME MAY NOT WRITE TO ITS SAVE FOLDER";
        default:
            break;
    }
    // The system's words, in the capitals the game's cards use.
    std::string why = std::strerror(code);
    // Without the cast, a negative char would be undefined behaviour in toupper.
    for (char& ch : why) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return "THE SAVE FILE CANNOT BE WRITTEN: " + why;
}

}  // namespace game
