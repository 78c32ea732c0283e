#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "game/progress/GameData.h"

namespace engine {
class Registry;
}

namespace game {

/// A scene's working copy of the save record (its fields are the record's, set from the
/// scene file under the same names). When it starts it takes the file's record, or writes its
/// own scene-set values when there is no file yet. Writers change some fields and call
/// SaveData::SaveGame, which writes all eight.
class SaveManager : public engine::Component, public GameData {
public:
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
