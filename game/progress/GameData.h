#pragma once
#include <array>
#include <cstdint>

namespace game {

/// The game's progress between scenes and between runs: the one record kept in save.sgd.
/// The field order is the order of the values in the file.
struct GameData {
    int32_t stageNo = 0;       ///< stage of the level to play next; 0 once the game is finished
    int32_t levelNo = 0;       ///< level within the stage
    int32_t lifeCount = 0;     ///< lives besides the one in play; below 0 means game over
    int32_t score = 0;         ///< score at the last save
    int32_t checkPoint = 0;    ///< checkpoint the level (re)starts from; 0 is the level's start
    int32_t potCollected = 0;  ///< 1 once the current level's pot is taken
    int32_t projectileNo = 0;  ///< weapon held: 0 none, 1 hammer, 2 fireball
    int32_t ringCount = 0;     ///< rings collected since the last extra life

    friend bool operator==(const GameData&, const GameData&) = default;
};

/// One field of the record: the member name stored in the save file and the field it fills.
struct GameDataField {
    const char* name;
    int32_t GameData::*member;
};

/// The eight fields in record order. The save file writer, its reader and the save tool all
/// walk this one table, so the names and the order cannot drift apart.
const std::array<GameDataField, 8>& GameDataFields();

}  // namespace game
