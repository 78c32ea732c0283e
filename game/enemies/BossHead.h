#pragma once

#include "engine/core/Component.h"

namespace game {

class BossHead : public engine::Component {
public:
    /// The boss's head has lost all its life.
    static inline bool isDead = false;
    static void ResetShared() { isDead = false; }
};

}  // namespace game
