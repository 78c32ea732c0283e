#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Registry;
}

namespace game {

/// Slides a widget's anchored position from `from` to `to` over `seconds` of game time,
/// easing out, once its scene starts: the title arriving on the title menu.
class SlideIn : public engine::Component {
public:
    engine::Vector2 from;
    engine::Vector2 to;
    float seconds = 1;
    float delay = 0;

    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

private:
    float elapsed_ = 0;
};

}  // namespace game
