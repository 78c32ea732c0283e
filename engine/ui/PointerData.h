#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// What a widget's pointer and drag handlers are told about the pointer.
struct PointerData {
    /// PointerEvent::kMouse or a finger's id.
    int64_t pointerId = -1;
    /// Logical screen pixels, (0, 0) at the bottom-left, y up.
    Vector2 position;
    /// Where the pointer went down.
    Vector2 pressPosition;
    /// Movement since the pointer's previous event, in screen pixels.
    Vector2 delta;
};

}  // namespace engine
