#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct Sprite;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class PlayerController;

/// Ice flecks kicked up at the hero's heels while he slides on ice: on a child of the hero,
/// it shows its pictures in turn while he stands in an ice zone on the ground, holds no
/// direction and still moves, and nothing otherwise. So a player sees that the slide is the
/// ice's, and how long it lasts.
class IceSpray : public engine::Component {
public:
    /// The two pictures shown in turn.
    const engine::Sprite* spray0 = nullptr;
    const engine::Sprite* spray1 = nullptr;
    /// Seconds each picture is shown.
    float frameTime = 0.1f;
    /// Below this speed (units/s) he counts as standing.
    float minSpeed = 0.05f;

    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

private:
    engine::Ref<PlayerController> hero_;
    engine::Ref<engine::SpriteRenderer> renderer_;
    float clock_ = 0;
};

}  // namespace game
