#pragma once

#include "engine/core/Component.h"

namespace game {

/// The four touch buttons. Their handlers set these flags; the hero reads and clears them.
class Controls : public engine::Component {
public:
    static inline bool dirLeft = false;
    static inline bool dirRight = false;
    /// The jump button was released since it last asked for a jump.
    static inline bool canJump = false;
    /// A jump waits to be taken by the hero.
    static inline bool jump = false;
    static inline bool canShoot = false;
    static inline bool shoot = false;
    /// The shoot button is held, or was released less than 0.3 s ago: the hero runs.
    static inline bool sprinting = false;
    /// Puts the flags above back as a new process has them (tests call it between cases).
    static void ResetShared() { dirLeft = dirRight = canJump = jump = canShoot = shoot = sprinting = false; }
};

}  // namespace game
