/*
 * Gives the hero a life on touch and zeroes the ring count in the shared Ring::ringCount, in the
 * SaveManager's copy and, through SaveGame, in the record.
 */
#include "game/items/ExtraLife.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/items/PickUp.h"
#include "game/items/Ring.h"
#include "game/player/PlayerController.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveManager.h"

namespace game {

void ExtraLife::Start() {
    source = gameObject().GetComponent<engine::AudioSource>();
}

void ExtraLife::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (engine::AudioSource* s = source.Get(); s && clip) s->PlayOneShot(clip);
    PickUp::Hide(*this);
    PlayerController::lifeCount += 1;
    Ring::ringCount = 0;
    // The save needs the SaveManager on the "Canvas" object. Without it the life and the zeroed
    // Ring::ringCount still stand; only the save is skipped and an error logged.
    SaveManager* save = nullptr;
    if (engine::GameObject* canvas = scene().Find("Canvas")) save = canvas->GetComponent<SaveManager>();
    if (save) {
        // SaveGame is handed the manager, so the manager's copy has to be zeroed before the call.
        save->ringCount = 0;
        SaveData::SaveGame(*save);
    } else {
        scene().log().Error("extra life \"" + gameObject().name() + "\" finds no SaveManager on \"Canvas\"");
    }
    scene().Destroy(gameObject(), 1);
}

void ExtraLife::Register(engine::Registry& registry) {
    registry.Register<ExtraLife>("ExtraLife")
        .Field("clip", &ExtraLife::clip, "pick-up sound")
        .Field("source", &ExtraLife::source, "its own audio source; looked up at start");
}

}  // namespace game
