#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

/// The hero. The process-wide values below are the hero's state as the rest of the game
/// sees it; they outlive every scene and start false, zero or empty with the process.
class PlayerController : public engine::Component {
public:
    /// Horizontal intent of this frame in x: -1, 0 or 1.
    static inline engine::Vector2 input{};
    /// World units per second; z stays 0.
    static inline engine::Vector3 velocity{};
    static inline bool skating = false;
    /// Weapon held: 0 none, 1 hammer, 2 fireball.
    static inline int32_t projectileNo = 0;
    static inline bool isDead = false;
    static inline bool levelCleared = false;
    /// The vitality meter in whole units; the hero dies when it reaches 0.
    static inline int32_t vitalityCount = 0;
    static inline bool decreaseVitality = false;
    static inline bool eggplantActive = false;
    static inline int32_t score = 0;
    /// Lives besides the one in play; below 0 after a death means game over.
    static inline int32_t lifeCount = 0;
    /// Puts the values above back as a new process has them (tests call it between cases).
    static void ResetShared() {
        input = {};
        velocity = {};
        skating = false;
        projectileNo = 0;
        isDead = false;
        levelCleared = false;
        vitalityCount = 0;
        decreaseVitality = false;
        eggplantActive = false;
        score = 0;
        lifeCount = 0;
    }
};

}  // namespace game
