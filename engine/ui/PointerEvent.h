#pragma once
#include <cstdint>
#include <limits>

#include "engine/core/Math.h"

namespace engine {

/// One thing a pointer did, in the order it happened: the mouse (one pointer, its left
/// button) or a finger (each finger its own pointer, by the id the system gives it).
struct PointerEvent {
    enum class Type : uint8_t {
        Down,    // pressed: the mouse button or a finger touching
        Move,    // moved, pressed or not
        Up,      // let go
        Cancel,  // taken away by the system (a gesture, the app losing focus): a release without a click
    };
    /// The mouse's pointer id; fingers use the system's finger ids.
    static constexpr int64_t kMouse = -1;
    /// A Cancel with this id cancels every pointer that is down.
    static constexpr int64_t kAll = std::numeric_limits<int64_t>::min();

    Type type = Type::Move;
    int64_t pointerId = kMouse;
    /// Logical screen pixels, (0, 0) at the bottom-left, y up (as screen quads are drawn).
    Vector2 position;
};

}  // namespace engine
