#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "game/progress/GameData.h"

namespace engine {
class Registry;
}

namespace game {

/// A scene's working copy of the save record. When it starts it takes the file's record, or
/// writes its own scene-set values when there is no file yet. Writers change some fields
/// and call SaveData::SaveGame, which writes all eight.
class SaveManager : public engine::Component {
public:
    int32_t stageNo = 0;
    int32_t levelNo = 0;
    int32_t lifeCount = 0;
    int32_t score = 0;
    int32_t checkPoint = 0;
    int32_t potCollected = 0;
    int32_t projectileNo = 0;
    int32_t ringCount = 0;

    SaveManager() { receivesUpdates_ = false; }
    void Start() override;

    GameData ToGameData() const;
    void CopyFrom(const GameData& data);
    /// The record read when the scene started, if any.
    const std::optional<GameData>& data() const { return data_; }

    static void Register(engine::Registry& registry);

private:
    std::optional<GameData> data_;
};

}  // namespace game
