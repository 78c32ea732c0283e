#pragma once

#include "engine/core/Component.h"

namespace game {

class Fairy : public engine::Component {
public:
    /// A fairy protects the hero: enemies and obstacles do him no harm.
    static inline bool protectPlayer = false;
    static void ResetShared() { protectPlayer = false; }
};

}  // namespace game
