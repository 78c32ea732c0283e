#pragma once

#include "game/enemies/EnemyController.h"

namespace engine {
struct Template;
}

namespace game {

/// Sits still and, once woken, spits one shot while the hero holds the hammer; with another
/// weapon (or none) it holds the shot until he has the hammer, wherever the view is by then.
class Snake : public EnemyController {
public:
    /// The shot it spits.
    const engine::Template* projectile = nullptr;

    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

private:
    /// The shot is still to come.
    bool canShoot = true;
};

}  // namespace game
