#pragma once

#include "game/enemies/EnemyController.h"
#include "game/enemies/WaveFlight.h"

namespace game {

/// Flies left in a wave once woken, at `moveSpeed`; its first swing goes down.
class Crow : public EnemyController {
public:
    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

    /// Seconds between turns of the wave, half of them.
    static constexpr float kHalfPeriod = 0.5f;

private:
    WaveFlight wave_;
};

}  // namespace game
