/*
 * Fills the meter on the hero's first touch; taken_ turns away further contacts during the half
 * second before the object is destroyed.
 */
#include "game/items/Milk.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayerController.h"

namespace game {

void Milk::OnTriggerEnter2D(engine::Collider2D& other) {
    if (taken_ || !other.gameObject().CompareTag("Player")) return;
    taken_ = true;
    for (engine::Collider2D* c : gameObject().GetComponents<engine::Collider2D>()) c->SetEnabled(false);
    if (auto* r = gameObject().GetComponent<engine::SpriteRenderer>()) r->SetEnabled(false);
    if (auto* s = gameObject().GetComponent<engine::AudioSource>()) s->PlayOneShot(clip);
    // This assigns rather than adds: a meter at 3 goes up to 16, and one at 18 comes down to it.
    PlayerController::vitalityCount = kVitality;
    // The bottle stays, unseen and untouchable, while its sound plays out.
    scene().Destroy(gameObject(), 0.5f);
}

void Milk::Register(engine::Registry& registry) {
    registry.Register<Milk>("Milk").Field("clip", &Milk::clip, "pick-up sound");
}

}  // namespace game
