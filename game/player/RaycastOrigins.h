#pragma once

#include "engine/core/Math.h"

namespace game {

/// The four corners rays start from: the collider's world bounds shrunk by the skin width.
struct RaycastOrigins {
    engine::Vector2 topLeft, topRight;
    engine::Vector2 bottomLeft, bottomRight;
};

}  // namespace game
