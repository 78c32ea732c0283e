#pragma once

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

/// Marks a fire hazard by naming its object "RedFlame", so the hero and his weapons treat it
/// like the boss's flames. Nothing else, and no per-frame step.
class FireNameCheck : public engine::Component {
public:
    void Start() override;

    static void Register(engine::Registry& registry);
};

}  // namespace game
