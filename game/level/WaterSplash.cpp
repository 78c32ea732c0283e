/*
 * Plays a sound when an object tagged "Player" enters the trigger, using the AudioSource that
 * Start looked up on the same object.
 */
#include "game/level/WaterSplash.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"

namespace game {

void WaterSplash::Start() {
    // Replaces whatever a scene put in the field, even with nothing; the trigger then stays
    // silent.
    source = gameObject().GetComponent<engine::AudioSource>();
    if (!source)
        scene().log().Error("water \"" + gameObject().name() + "\" has no AudioSource for its splash");
}

void WaterSplash::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (engine::AudioSource* s = source.Get()) s->Play();
}

void WaterSplash::Register(engine::Registry& registry) {
    registry.Register<WaterSplash>("WaterSplash")
        .Field("source", &WaterSplash::source, "its own audio source with the splash; taken at start-up");
}

}  // namespace game
