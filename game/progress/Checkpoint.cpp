#include "game/progress/Checkpoint.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/items/Pot.h"
#include "game/items/Ring.h"
#include "game/player/PlayerController.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveManager.h"
#include "game/progress/SettingsKeys.h"

namespace game {

void Checkpoint::Start() {
    if (engine::GameObject* canvas = scene().Find("Canvas")) save = canvas->GetComponent<SaveManager>();
    if (!save)
        scene().log().Error("checkpoint \"" + gameObject().name() + "\" finds no SaveManager on \"Canvas\"");
}

void Checkpoint::Update() {
    if (!save) return;
    if (writePending_) {
        // The record did not reach the disk: try again every frame, wherever the hero is
        // now, until it does. Only then does an exit leave for the tally, so the tally and
        // the next level never start from a file that still names this level.
        if (!SaveData::SaveGame(*save)) return;
        writePending_ = false;
        if (exit) StartRoutine("LoadScene", LoadScene());
        return;
    }
    if (checkPointSaved) return;
    auto* world = scene().System<engine::PhysicsWorld>();
    engine::Vector2 origin = transform().position().xy();
    auto hit = world->Raycast(origin, {0, 1}, kReach, scene().layers().GetMask("Player"));
    if (!hit) return;

    SaveManager& record = *save;
    record.checkPoint = checkPointNo;
    record.projectileNo = PlayerController::projectileNo;
    record.lifeCount = PlayerController::lifeCount;
    record.ringCount = Ring::ringCount;
    // The second write below carries all of the first one's fields, so it alone decides
    // whether the checkpoint's record reached the disk.
    (void)SaveData::SaveGame(record);

    bool written = false;
    if (exit) {
        written = ClearLevel();
    } else {
        record.score = PlayerController::score;
        written = SaveData::SaveGame(record);
    }
    writePending_ = !written;
    if (disableSprite) StartRoutine("DisableSprite", DisableSprite(hit.collider->gameObject().ref()));
    checkPointSaved = true;
}

bool Checkpoint::ClearLevel() {
    SaveManager& record = *save;
    PlayerController::levelCleared = true;
    record.potCollected = 0;
    record.levelNo += 1;
    scene().settings().SetInt(keys::vitalityCount, PlayerController::vitalityCount);
    if (scene().Find("Eggplant")) PlayerController::score += kEggplantBonus;
    // The saved score gets the vitality bonus now; the shown score gets it from the tally.
    record.score = PlayerController::score +
                   PlayerController::vitalityCount * (Pot::potCollected ? kBonusWithPot : kBonus);
    if (engine::GameObject* music = scene().Find("SoundManager")) {
        if (auto* source = gameObject().GetComponent<engine::AudioSource>(); source && levelClearedClip)
            source->PlayOneShot(levelClearedClip);
        scene().Destroy(*music);
    }
    if (!SaveData::SaveGame(record)) return false;
    StartRoutine("LoadScene", LoadScene());
    return true;
}

engine::Routine Checkpoint::LoadScene() {
    co_await engine::Wait(4);
    scene().engine().LoadSceneAsync("EndScene");
}

engine::Routine Checkpoint::DisableSprite(engine::ObjectRef player) {
    co_await engine::Wait(0.4f);
    if (engine::GameObject* hero = player.Get())
        if (auto* renderer = hero->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(false);
}

void Checkpoint::Register(engine::Registry& registry) {
    registry.Register<Checkpoint>("Checkpoint")
        .Field("checkPointNo", &Checkpoint::checkPointNo,
               "number written into the save record when the hero first crosses it")
        .Field("exit", &Checkpoint::exit,
               "clears the level: pays the level-end bonus and leaves for the tally")
        .Field("disableSprite", &Checkpoint::disableSprite,
               "hides the hero's sprite 0.4 s after the checkpoint is reached")
        .Field("levelClearedClip", &Checkpoint::levelClearedClip,
               "sound played when an exit checkpoint clears the level");
}

}  // namespace game
