#pragma once

#include "engine/core/Component.h"

namespace game {

class Eggplant : public engine::Component {
public:
    /// An eggplant holds on to the hero and follows him.
    static inline bool lockPlayer = false;
    static void ResetShared() { lockPlayer = false; }
};

}  // namespace game
