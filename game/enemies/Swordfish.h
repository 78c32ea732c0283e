#pragma once

#include "engine/core/Ref.h"
#include "game/enemies/EnemyController.h"

namespace game {

/// Hangs frozen where it was placed until woken; then it falls, and leaps up and a little to
/// the left each time it comes down onto its companion, an object tagged "Swordfish" that it
/// keeps under itself at the companion's own height.
class Swordfish : public EnemyController {
public:
    /// The companion it leaps off (tagged "Swordfish" in the level).
    engine::ObjectRef collisionObject;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    static void Register(engine::Registry& registry);

    /// The one-step leap force (on a mass of 1 the step makes (-0.8, 5) units/s).
    static constexpr float kLeapX = -40, kLeapY = 250;

private:
    bool released_ = false;
};

}  // namespace game
