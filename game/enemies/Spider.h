#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/enemies/EnemyController.h"

namespace game {

/// Shuttles between two points for good, heading for `upPos` first. With `moveByTrigger` it
/// hangs still until the hero crosses a 2-unit line 0.3 units to its left, reaching down from
/// the height of `upPos`. It does not wait for the view.
class Spider : public EnemyController {
public:
    /// The upper end point.
    engine::ObjectRef upPos;
    /// The lower end point.
    engine::ObjectRef downPos;
    /// Wait for the hero to cross its sensor line first.
    bool moveByTrigger = false;

    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

    /// The sensor line: this far left of the spider, this long downwards, units.
    static constexpr float kSensorLeft = 0.3f, kSensorLength = 2;
    /// Squared distance under which the spider is at an end point.
    static constexpr float kArrived = 1e-10f;

private:
    /// Heading for `upPos`.
    bool moveUp = true;
    uint32_t playerMask_ = 0;
};

}  // namespace game
