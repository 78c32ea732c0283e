#pragma once

#include <cstdint>

#include "game/enemies/EnemyController.h"

namespace game {

/// Walks left once woken: straight, or up a slope that rises to the left by up to one unit in
/// four, rising while its short ground ray touches and sinking while it does not.
class Pig : public EnemyController {
public:
    /// Climb a slope instead of walking straight.
    bool moveDiagonallyUp = false;

    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

    /// Length of the ground ray below its position, units.
    static constexpr float kGroundRay = 0.13f;
    /// Rise (or sink) per unit walked left.
    static constexpr float kClimb = 0.25f;

private:
    /// The ground ray hit this frame.
    bool grounded = false;
    uint32_t groundMask_ = 0;
};

}  // namespace game
