#pragma once

#include "engine/core/Component.h"
#include "game/enemies/WaveFlight.h"

namespace engine {
class Registry;
}

namespace game {

/// The snake's shot: it names itself "SnakeProjectile" (the hero's weapons pass through it,
/// touching it kills him, as its template tags it "Enemy"), flies left in a wave at 0.75
/// units/s with its first swing up, and goes 8 s after it starts, whatever it touched.
class SnakeProjectile : public engine::Component {
public:
    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

    static constexpr float kSpeed = 0.75f, kHalfPeriod = 0.3f, kLifetime = 8;

private:
    WaveFlight wave_;
};

}  // namespace game
