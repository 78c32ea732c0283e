#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class Registry;
}  // namespace engine

namespace game {

/// A hidden egg's zone. The egg stays switched off until the hero, having stood on the
/// ground inside the zone, leaves the ground while still inside it; then it shows up and the
/// zone is spent. Shots into the zone are swallowed.
class EggSpawn : public engine::Component {
public:
    /// The hero has stood on the ground inside the zone since he last entered it.
    bool canSpawnEgg = false;
    /// The hidden egg: an ordinary egg placed in the level.
    engine::ObjectRef egg;
    engine::Ref<engine::BoxCollider2D> col;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void Register(engine::Registry& registry);
};

}  // namespace game
