#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class Ring : public engine::Component {
public:
    /// Rings collected since the last extra life; never reset by a scene or a new game.
    static inline int32_t ringCount = 0;
    static void ResetShared() { ringCount = 0; }
};

}  // namespace game
