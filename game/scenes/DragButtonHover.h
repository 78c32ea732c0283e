#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

/// A touch button being placed on the settings screen.
class DragButtonHover : public engine::Component {
public:
    /// The last drag point, in world coordinates: scratch space of the drag handler.
    static inline engine::Vector3 position{};
    static void ResetShared() { position = {}; }
};

}  // namespace game
