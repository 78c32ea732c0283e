#pragma once

#include "game/enemies/EnemyController.h"

namespace game {

/// Stands still. It names its object "Skull", so that touching it burns the hero ("redDeath").
/// It has no per-frame step at all: the frame loop never visits it.
class Skull : public EnemyController {
public:
    void Start() override;

    static void Register(engine::Registry& registry);
};

}  // namespace game
