#pragma once

#include "engine/core/Component.h"

namespace engine {
struct AudioClip;
class Collider2D;
class Registry;
}  // namespace engine

namespace game {

/// A pick-up that opens the way to the bonus stage. A new key closes it when it starts.
class Key : public engine::Component {
public:
    /// The level's key is taken; the way to the bonus stage is open.
    static inline bool enableBonusStage = false;
    static void ResetShared() { enableBonusStage = false; }

    /// Pick-up sound.
    const engine::AudioClip* clip = nullptr;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Register(engine::Registry& registry);
};

}  // namespace game
