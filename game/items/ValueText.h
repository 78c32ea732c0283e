#pragma once

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

/// A points label (the templates "Label50" to "Label5000"): it rises at 1 unit per second
/// from where it was made and is destroyed half a second after it starts.
class ValueText : public engine::Component {
public:
    void Start() override;
    void Update() override;

    /// Rise speed, units per second, and life, seconds.
    static constexpr float kRiseSpeed = 1.0f;
    static constexpr float kLifetime = 0.5f;

    static void Register(engine::Registry& registry);
};

}  // namespace game
