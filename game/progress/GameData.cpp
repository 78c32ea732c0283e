#include "game/progress/GameData.h"

namespace game {

const std::array<GameDataField, 8>& GameDataFields() {
    static const std::array<GameDataField, 8> fields{{
        {"stageNo", &GameData::stageNo},
        {"levelNo", &GameData::levelNo},
        {"lifeCount", &GameData::lifeCount},
        {"score", &GameData::score},
        {"checkPoint", &GameData::checkPoint},
        {"potCollected", &GameData::potCollected},
        {"projectileNo", &GameData::projectileNo},
        {"ringCount", &GameData::ringCount},
    }};
    return fields;
}

}  // namespace game
