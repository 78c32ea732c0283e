#pragma once
#include <array>
#include <cstdint>

namespace game {

/// The game's progress between scenes and between runs: the one record kept in save.sgd.
/// The field order is the order of the values in the file; GameDataFields() says what each is.
struct GameData {
    int32_t stageNo = 0;
    int32_t levelNo = 0;
    int32_t lifeCount = 0;
    int32_t score = 0;
    int32_t checkPoint = 0;
    int32_t potCollected = 0;
    int32_t projectileNo = 0;
    int32_t ringCount = 0;

    friend bool operator==(const GameData&, const GameData&) = default;
};

/// One field of the record: the member name stored in the save file, the field it fills, and
/// what it means (the registry shows it beside the SaveManager field of that name).
struct GameDataField {
    const char* name;
    int32_t GameData::*member;
    const char* description;
};

/// The eight fields in record order. The save file writer, its reader, the save tool and the
/// SaveManager's registered fields all walk this one table, so the names and the order cannot
/// drift apart.
const std::array<GameDataField, 8>& GameDataFields();

}  // namespace game
