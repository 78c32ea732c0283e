/*
 * Raises a shared flag when the hero touches the flower; Fruits reads it at the moment a fruit is
 * taken, so fruit taken earlier keeps its single score.
 */
#include "game/items/Flower.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/items/PickUp.h"

namespace game {

void Flower::Start() {
    doublePoints = false;
}

void Flower::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    doublePoints = true;
    PickUp::Taken(*this, clip, 1);
}

void Flower::Register(engine::Registry& registry) {
    registry.Register<Flower>("Flower").Field("clip", &Flower::clip, "pick-up sound");
}

}  // namespace game
