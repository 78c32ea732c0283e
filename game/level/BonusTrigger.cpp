/*
 * Runs the zone that sends the hero from a level to the bonus stage. Trigger callbacks only record
 * state: canLoad for a key-operated zone, duration for a timed one. Update reads that state each
 * frame, shows the platform and starts the matching routine. Both routines wait, give up if the
 * hero is dead, then write the save record and notify the record book before asking the engine for
 * the bonus scene.
 */
#include "game/level/BonusTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Engine.h"
#include "game/items/Key.h"
#include "game/items/Ring.h"
#include "game/player/PlayerController.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveManager.h"
#include "game/records/RecordBook.h"

namespace game {

namespace {
constexpr const char* kBonusScene = "BonusStage";
}

void BonusTrigger::Start() {
    source = gameObject().GetComponent<engine::AudioSource>();
    // Kept off so that the sound waits for a timed opening, when Update enables the source.
    if (engine::AudioSource* s = source.Get()) s->SetEnabled(false);
    if (engine::GameObject* canvas = scene().Find("Canvas")) save = canvas->GetComponent<SaveManager>();
    if (!save)
        scene().log().Error("bonus trigger \"" + gameObject().name() +
                            "\" finds no SaveManager on \"Canvas\"");
    if (!soundManager) soundManager = scene().Find("SoundManager");
    loadScene = false;
    duration = kStayTime;
    if (engine::GameObject* shown = platform.Get()) shown->SetActive(false);
    canLoad = true;
}

void BonusTrigger::Update() {
    if (keyTrigger) {
        // Returning here leaves canLoad as it is, so a visit to the zone made before the key was
        // taken still counts afterwards.
        if (!Key::enableBonusStage) return;
        ShowPlatform();
        if (!canLoad) {
            StartRoutine("LoadSceneKey", LoadSceneKey());
            // Set back at once so that later frames do not start the routine again; only a new
            // entry clears it.
            canLoad = true;
        }
        return;
    }
    // The countdown runs in OnTriggerStay2D: with a physics step of 0.02 s, the 2 s take about 100
    // reports.
    if (duration > 0) return;
    ShowPlatform();
    // Leaving and staying again can bring duration back to zero, but the loading starts only once.
    if (loadScene) return;
    if (engine::GameObject* music = soundManager.Get()) music->SetActive(false);
    if (engine::AudioSource* s = source.Get()) s->SetEnabled(true);
    StartRoutine("LoadScene", LoadScene());
    loadScene = true;
}

void BonusTrigger::ShowPlatform() {
    // Update calls this every frame while the trigger is open, so an already active platform is
    // left alone.
    if (engine::GameObject* shown = platform.Get(); shown && !shown->activeSelf()) shown->SetActive(true);
}

void BonusTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    // Leaving the zone does not undo this, so the hero may touch it first and fetch the key
    // elsewhere.
    if (keyTrigger && other.gameObject().CompareTag("Player")) canLoad = false;
}

void BonusTrigger::OnTriggerStay2D(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    if (object.CompareTag("Player")) {
        // Reports come once per physics step, so the game time since the last one is a step.
        // A dead hero's time does not count: the level restarts for him.
        if (!PlayerController::isDead) duration -= scene().time().fixedDeltaTime;
    } else if (object.CompareTag("Projectile")) {
        scene().Destroy(object);
    }
}

void BonusTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    // The stay must be unbroken: leaving after 1.9 s starts the full 2 s again. A loading already
    // begun carries on.
    if (other.gameObject().CompareTag("Player")) duration = kStayTime;
}

engine::Routine BonusTrigger::LoadSceneKey() {
    co_await engine::Wait(kKeyLoadDelay);
    // A hero who died meanwhile goes the way of every death (the level flow restarts the
    // level), not to the bonus stage.
    if (PlayerController::isDead) co_return;
    // Only checkpoint and score are updated here; the holder's lives, weapon and rings go into the
    // save as they stand.
    if (SaveManager* record = save.Get()) {
        record->checkPoint = checkPointNo;
        record->score = PlayerController::score;
        SaveData::SaveGame(*record);
    }
    RecordBook::Of(scene()).LeaveForBonus();
    scene().engine().LoadSceneAsync(kBonusScene);
}

engine::Routine BonusTrigger::LoadScene() {
    co_await engine::Wait(kTimedLoadDelay);
    if (PlayerController::isDead) co_return;
    if (SaveManager* record = save.Get()) {
        record->checkPoint = checkPointNo;
        record->projectileNo = PlayerController::projectileNo;
        record->ringCount = Ring::ringCount;
        record->lifeCount = PlayerController::lifeCount;
        record->score = PlayerController::score;
        SaveData::SaveGame(*record);
    }
    RecordBook::Of(scene()).LeaveForBonus();
    scene().engine().LoadSceneAsync(kBonusScene);
}

void BonusTrigger::Register(engine::Registry& registry) {
    registry.Register<BonusTrigger>("BonusTrigger")
        .Field("platform", &BonusTrigger::platform, "hidden at start, shown once the trigger opens")
        .Field("soundManager", &BonusTrigger::soundManager,
               "the level music, silenced when a timed trigger opens (empty: \"SoundManager\")")
        .Field("checkPointNo", &BonusTrigger::checkPointNo,
               "checkpoint written to the save record: where the level restarts after the bonus stage")
        .Field("keyTrigger", &BonusTrigger::keyTrigger,
               "true: opens once the level's key is taken; false: opens after 2 s in the zone");
}

}  // namespace game
