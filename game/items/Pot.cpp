/*
 * Awards the pot's points and keeps that fact in the shared potCollected, in the SaveManager and
 * in the saved record. Start reads the record to decide whether the pot may stay. A touch pays
 * out, swaps the picture for the label and saves; Update then sees the record and lifts the label
 * until the object is destroyed.
 */
#include "game/items/Pot.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/PickUp.h"
#include "game/player/PlayerController.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveManager.h"

namespace game {

void Pot::Start() {
    collider = gameObject().GetComponent<engine::BoxCollider2D>();
    renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    auto record = SaveData::LoadGame(scene());
    if (record && record->potCollected != 0) {
        potCollected = true;
        scene().Destroy(gameObject());  // a level's pot is collected only once
    } else {
        // The static flag outlives the object, so a value left by an earlier pot has to be
        // cleared.
        potCollected = false;
    }
}

void Pot::Update() {
    // The record is read from the save cache, not the disk.
    auto record = SaveData::LoadGame(scene());
    // The 1 saved on the touch starts the rise: at speed 1 for 0.5 s the label climbs about half a
    // unit.
    if (record && record->potCollected == 1)
        transform().SetPosition(transform().position() +
                                engine::Vector3{0, kRiseSpeed * scene().time().deltaTime, 0});
}

void Pot::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    potCollected = true;
    PlayerController::AddScore(kPoints);
    PickUp::PlayOnce(*this, clip);
    // Only the box goes off here. PickUp::Taken would disable the renderer too, and the label
    // could not be seen.
    if (engine::BoxCollider2D* box = collider.Get()) box->SetEnabled(false);
    if (engine::SpriteRenderer* r = renderer.Get()) r->sprite = value;
    SaveManager* save = nullptr;
    if (engine::GameObject* canvas = scene().Find("Canvas")) save = canvas->GetComponent<SaveManager>();
    if (save) {
        save->potCollected = 1;
        SaveData::SaveGame(*save);
    } else {
        scene().log().Error("pot \"" + gameObject().name() + "\" finds no SaveManager on \"Canvas\"");
    }
    scene().Destroy(gameObject(), kLife);
}

void Pot::Register(engine::Registry& registry) {
    registry.Register<Pot>("Pot")
        .Field("renderer", &Pot::renderer, "its own sprite renderer; looked up at start")
        .Field("collider", &Pot::collider, "its own box; looked up at start")
        .Field("clip", &Pot::clip, "pick-up sound")
        .Field("value", &Pot::value, "the points label shown after the pick-up");
}

}  // namespace game
