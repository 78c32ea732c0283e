#pragma once

#include "engine/core/Routine.h"

namespace engine {
class Component;
}

namespace game {

/// The wave the crow and the snake's shot fly in: left at a speed v, with a vertical factor
/// that moves at 4 per second towards +1 or -1 and turns round every two half-periods.
struct WaveFlight {
    /// The vertical speed as a share of the horizontal one.
    float directionY = 0.1f;
    /// `directionY` is rising.
    bool increaseSpeed = false;
    /// A `ChangeSpeed` routine is running.
    bool speedChanged = false;

    /// One frame of flight of `owner` at `speed` units/s, turning every 2 × `halfPeriod` s.
    void Fly(engine::Component& owner, float speed, float halfPeriod);

    static constexpr float kTurnRate = 4;

private:
    engine::Routine ChangeSpeed(float halfPeriod);
};

}  // namespace game
