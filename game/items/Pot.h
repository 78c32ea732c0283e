#pragma once

#include "engine/core/Component.h"

namespace game {

class Pot : public engine::Component {
public:
    /// The pot of the current level has been collected.
    static inline bool potCollected = false;
    static void ResetShared() { potCollected = false; }
};

}  // namespace game
