#pragma once

#include "engine/core/Component.h"

namespace game {

class Key : public engine::Component {
public:
    /// The level's key is taken; the way to the bonus stage is open.
    static inline bool enableBonusStage = false;
    static void ResetShared() { enableBonusStage = false; }
};

}  // namespace game
