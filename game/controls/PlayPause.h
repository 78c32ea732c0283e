#pragma once

#include "engine/core/Component.h"

namespace game {

/// The pause control of a level.
class PlayPause : public engine::Component {
public:
    static inline bool paused = false;
    static void ResetShared() { paused = false; }
};

}  // namespace game
