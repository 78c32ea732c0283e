/*
 * Keeps the shared enableBonusStage flag: cleared when a key starts, set when the hero touches it,
 * just before the common pick-up ending hides the key and removes it a second later.
 */
#include "game/items/Key.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/items/PickUp.h"

namespace game {

void Key::Start() {
    enableBonusStage = false;
}

void Key::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    enableBonusStage = true;
    PickUp::Taken(*this, clip, 1);
}

void Key::Register(engine::Registry& registry) {
    registry.Register<Key>("Key").Field("clip", &Key::clip, "pick-up sound");
}

}  // namespace game
