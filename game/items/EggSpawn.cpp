/*
 * Reveals a hidden egg when the hero leaves the ground inside a trigger zone. The stay callback
 * does the work: contact with the ground arms canSpawnEgg, and a later call without ground
 * contact, while it is still armed, switches the egg on and the zone's box off. Leaving the zone
 * disarms it, so he must stand inside it again.
 */
#include "game/items/EggSpawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/player/Controller2D.h"

namespace game {

void EggSpawn::Start() {
    col = gameObject().GetComponent<engine::BoxCollider2D>();
    canSpawnEgg = false;
    if (engine::GameObject* hidden = egg.Get()) hidden->SetActive(false);
}

void EggSpawn::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Projectile")) scene().Destroy(other.gameObject());
}

void EggSpawn::OnTriggerStay2D(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    if (!object.CompareTag("Player")) return;
    auto* mover = object.GetComponent<Controller2D>();
    // A hero who merely flies through finds canSpawnEgg false, so neither branch runs and the egg
    // stays hidden.
    if (mover && mover->collisions.below) {
        canSpawnEgg = true;
    } else if (canSpawnEgg) {
        if (engine::GameObject* hidden = egg.Get()) hidden->SetActive(true);
        if (engine::BoxCollider2D* box = col.Get()) box->SetEnabled(false);  // fires once
    }
}

void EggSpawn::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) canSpawnEgg = false;
}

void EggSpawn::Register(engine::Registry& registry) {
    registry.Register<EggSpawn>("EggSpawn")
        .Field("canSpawnEgg", &EggSpawn::canSpawnEgg,
               "the hero has stood on the ground inside the zone since he entered it; false at start")
        .Field("egg", &EggSpawn::egg, "the hidden egg, an ordinary egg placed in the level")
        .Field("col", &EggSpawn::col, "the zone's own trigger box; taken at start");
}

}  // namespace game
