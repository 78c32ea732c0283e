#pragma once

#include <cstdint>

#include "game/enemies/EnemyController.h"

namespace game {

/// Bobs 0.15 units up and down in place until woken; then dives down and to the left (two
/// units down for each unit left) until its short ground ray touches, and from there
/// zig-zags left along that height, 0.2 units left and 0.1 up, then 0.2 left and 0.1 down.
class Bat : public EnemyController {
public:
    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

    static constexpr float kHover = 0.15f, kHop = 0.1f, kHopLength = 0.2f;
    /// Length of the ground ray below its position, units.
    static constexpr float kGroundRay = 0.17f;
    /// Units dropped per unit moved left in the dive.
    static constexpr float kDiveSlope = 2;
    /// Squared distance under which the bat is at the end of a hop.
    static constexpr float kArrived = 1e-10f;

private:
    void Hover();
    void Hop();
    /// The low point, the high point and the next x of the current leg.
    float posY = 0, posYOffset = 0, posX = 0;
    /// Heading for the high point.
    bool moveUp = true;
    /// Has landed.
    bool grounded = false;
    /// Still looking for the ground.
    bool checkGround = true;
    uint32_t groundMask_ = 0;
};

}  // namespace game
