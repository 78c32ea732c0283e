/*
 * Ends a pick-up in three steps: hide it, play its clip, schedule its removal.
 */
#include "game/items/PickUp.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void PickUp::PlayOnce(engine::Component& self, const engine::AudioClip* clip) {
    if (auto* source = self.gameObject().GetComponent<engine::AudioSource>(); source && clip)
        source->PlayOneShot(clip);
}

void PickUp::Hide(engine::Component& self) {
    if (auto* r = self.gameObject().GetComponent<engine::SpriteRenderer>()) r->SetEnabled(false);
    if (auto* c = self.gameObject().GetComponent<engine::Collider2D>()) c->SetEnabled(false);
}

void PickUp::Taken(engine::Component& self, const engine::AudioClip* clip, float removeAfter) {
    // Hiding disables components, not the object, so its audio source can still play. The source
    // goes with the object, so removeAfter has to cover the clip's length.
    Hide(self);
    PlayOnce(self, clip);
    self.scene().Destroy(self.gameObject(), removeAfter);
}

}  // namespace game
