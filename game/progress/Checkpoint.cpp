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
#include "game/records/RecordBook.h"
#include "game/scenes/SceneFade.h"

namespace game {

void Checkpoint::Start() {
    if (engine::GameObject* canvas = scene().Find("Canvas")) save = canvas->GetComponent<SaveManager>();
    if (!save)
        scene().log().Error("checkpoint \"" + gameObject().name() + "\" finds no SaveManager on \"Canvas\"");
}

void Checkpoint::Update() {
    if (!save || checkPointSaved) return;
    auto* world = scene().System<engine::PhysicsWorld>();
    engine::Vector2 origin = transform().position().xy();
    auto hit = world->Raycast(origin, {0, 1}, kReach, scene().layers().GetMask("Player"));
    if (!hit) return;

    // The whole record is made first and written once: a kill at any moment leaves the file
    // with the record before this checkpoint or the one after it, never a part of each.
    SaveManager& record = *save;
    record.checkPoint = checkPointNo;
    record.projectileNo = PlayerController::projectileNo;
    record.lifeCount = PlayerController::lifeCount;
    record.ringCount = Ring::ringCount;
    if (exit) {
        ClearLevel();
    } else {
        record.score = PlayerController::score;
    }
    // A disk that refuses the record does not hold the game: the record in memory is the
    // one the next scenes read, and it is written again at the next save or scene load.
    (void)SaveData::SaveGame(record);
    if (exit) {
        RecordBook::Of(scene()).FinishLevel(record.score, false);
        StartRoutine("LoadScene", LoadScene());
    }
    if (disableSprite) StartRoutine("DisableSprite", DisableSprite(hit.collider->gameObject().ref()));
    checkPointSaved = true;
}

void Checkpoint::ClearLevel() {
    SaveManager& record = *save;
    PlayerController::levelCleared = true;
    record.potCollected = 0;
    record.levelNo += 1;
    scene().settings().SetInt(keys::vitalityCount, PlayerController::vitalityCount);
    if (scene().Find("Eggplant")) PlayerController::AddScore(kEggplantBonus);
    // The saved score gets the vitality bonus now; the shown score gets it from the tally.
    record.score = PlayerController::ScoreWith(int64_t(PlayerController::vitalityCount) *
                                               (Pot::potCollected ? kBonusWithPot : kBonus));
    if (engine::GameObject* music = scene().Find("SoundManager")) {
        if (auto* source = gameObject().GetComponent<engine::AudioSource>(); source && levelClearedClip)
            source->PlayOneShot(levelClearedClip);
        scene().Destroy(*music);
    }
}

engine::Routine Checkpoint::LoadScene() {
    SceneFade::Ahead(scene(), 4);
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
