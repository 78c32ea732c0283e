#pragma once

#include "engine/core/Component.h"

namespace game {

class Flower : public engine::Component {
public:
    /// Fruit scores double.
    static inline bool doublePoints = false;
    static void ResetShared() { doublePoints = false; }
};

}  // namespace game
