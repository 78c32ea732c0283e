#pragma once

#include "engine/core/Component.h"

namespace engine {
struct AudioClip;
class Registry;
}  // namespace engine

namespace game {

/// A bottle of milk: taken by the hero, it sets the vitality meter to 16 whatever it was,
/// plays its sound and goes half a second later. It gives no points.
class Milk : public engine::Component {
public:
    /// The pick-up sound.
    const engine::AudioClip* clip = nullptr;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// The meter after a bottle, in vitality units.
    static constexpr int kVitality = 16;

    static void Register(engine::Registry& registry);

private:
    bool taken_ = false;
};

}  // namespace game
