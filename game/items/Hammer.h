#pragma once

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

/// Marks the hammer pick-up lying in the level: it goes as soon as the hero holds any
/// weapon, so it never takes his fireball away.
class Hammer : public engine::Component {
public:
    void Update() override;
    static void Register(engine::Registry& registry);
};

}  // namespace game
