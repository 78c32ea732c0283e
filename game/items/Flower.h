#pragma once

#include "engine/core/Component.h"

namespace engine {
struct AudioClip;
class Collider2D;
class Registry;
}  // namespace engine

namespace game {

/// A pick-up: fruit scores double for the rest of the scene. A new flower clears the
/// doubling when it starts, until it is taken too.
class Flower : public engine::Component {
public:
    /// Fruit scores double.
    static inline bool doublePoints = false;
    static void ResetShared() { doublePoints = false; }

    /// Pick-up sound.
    const engine::AudioClip* clip = nullptr;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Register(engine::Registry& registry);
};

}  // namespace game
