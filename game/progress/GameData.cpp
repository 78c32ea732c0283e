/*
 * Holds the one table that links each save field's name to its record member and description.
 */
#include "game/progress/GameData.h"

namespace game {

const std::array<GameDataField, 8>& GameDataFields() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new field needs a row and a larger array size; unfilled rows would hold null
    // pointers.
    static const std::array<GameDataField, 8> fields{{
        {"stageNo", &GameData::stageNo, "stage of the level to play next; 0 once the game is finished"},
        {"levelNo", &GameData::levelNo, "level within the stage"},
        {"lifeCount", &GameData::lifeCount, "lives besides the one in play; below 0 means game over"},
        {"score", &GameData::score, "score at the last save"},
        {"checkPoint", &GameData::checkPoint, "checkpoint the level (re)starts from; 0 is the level's start"},
        {"potCollected", &GameData::potCollected, "1 once the current level's pot is taken"},
        {"projectileNo", &GameData::projectileNo, "weapon held: 0 none, 1 hammer, 2 fireball"},
        {"ringCount", &GameData::ringCount, "rings collected since the last extra life"},
    }};
    return fields;
}

}  // namespace game
