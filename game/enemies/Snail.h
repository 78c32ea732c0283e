#pragma once

#include "game/enemies/EnemyController.h"

namespace game {

/// Hops left in steps once woken: `moveSpeed` units at once, then 1.5 s of rest.
class Snail : public EnemyController {
public:
    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

    /// Seconds of rest after each step.
    static constexpr float kRest = 1.5f;

private:
    engine::Routine Move();
    /// A step routine is running.
    bool moved = false;
};

}  // namespace game
