/*
 * Runs the bonus stage as two timed routines with a per-frame check between them. Start looks up
 * the hero, camera, save holder and platform and starts the release routine, whose flag then lets
 * Update do its work. Update lifts the freed platform and watches how far the hero has fallen; the
 * first time he is low enough it saves the score and starts the exit routine, which picks the
 * level to load.
 */
#include "game/level/BonusStage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "game/items/Key.h"
#include "game/level/MovingPlatform.h"
#include "game/player/PlayerController.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveManager.h"

namespace game {

void BonusStage::Start() {
    if (engine::BoxCollider2D* ground = groundCollider.Get()) ground->SetEnabled(false);
    if (engine::Camera* camera = engine::Camera::main(scene())) cam = camera->gameObject().ref();
    player = scene().FindWithTag("Player");
    exitBonusStage = false;
    releasePlatform = false;
    // The routine waits before it reads movingPlatform, so that reference may still be filled
    // further down.
    StartRoutine("ReleasePlatform", ReleasePlatform());
    if (engine::GameObject* canvas = scene().Find("Canvas")) save = canvas->GetComponent<SaveManager>();
    if (!save)
        scene().log().Error("bonus stage \"" + gameObject().name() + "\" finds no SaveManager on \"Canvas\"");
    // The flag is shared by all scenes; left set, it would open a key-operated trigger in the next
    // level without its key.
    Key::enableBonusStage = false;
    if (engine::GameObject* start = platform.Get()) movingPlatform = start->GetComponent<MovingPlatform>();
    if (!movingPlatform)
        scene().log().Error("bonus stage \"" + gameObject().name() +
                            "\": its platform has no MovingPlatform");
}

engine::Routine BonusStage::ReleasePlatform() {
    co_await engine::Wait(kCarryTime);
    releasePlatform = true;
    // The mover is switched off first, so that from here on the rise in Update is what moves the
    // platform.
    if (MovingPlatform* mover = movingPlatform.Get()) mover->SetEnabled(false);
    if (engine::GameObject* start = platform.Get())
        if (auto* box = start->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    if (engine::BoxCollider2D* ground = groundCollider.Get()) ground->SetEnabled(true);
}

void BonusStage::Update() {
    if (!releasePlatform) return;
    if (engine::GameObject* start = platform.Get()) {
        engine::Transform& t = start->transform();
        // Under a parent the platform would follow the parent's movement too. This happens once,
        // as the parent is null afterwards.
        if (t.parent()) t.SetParent(nullptr);
        t.Translate({0, kRiseSpeed * scene().time().deltaTime, 0});
    }
    engine::GameObject* hero = player.Get();
    engine::GameObject* camera = cam.Get();
    if (exitBonusStage || !hero || !camera) return;
    // With the camera at height 2 the limit is 0.5: a hero at exactly 0.5 stays, one at 0.49
    // leaves.
    if (hero->transform().position().y >= camera->transform().position().y - kExitDepth) return;
    if (SaveManager* record = save.Get()) {
        record->score = PlayerController::score;
        SaveData::SaveGame(*record);
    }
    StartRoutine("ExitStage", ExitStage());
    // Keeps the following frames from saving again and starting a second exit while the first one
    // waits.
    exitBonusStage = true;
}

engine::Routine BonusStage::ExitStage() {
    co_await engine::Wait(kExitDelay);
    // The level the hero came from, as the save record names it; without a record, as the
    // scene's save holder has it.
    GameData where;
    // Read only after the delay, so the score saved in Update is already written.
    if (auto record = SaveData::LoadGame(scene()))
        where = *record;
    else if (SaveManager* holder = save.Get())
        where = holder->ToGameData();
    // Stage 2 and level 3 give the scene name "2-3".
    std::string level = std::to_string(where.stageNo) + "-" + std::to_string(where.levelNo);
    engine::Engine& engine = scene().engine();
    if (!engine.HasScene(level)) {
        // A record naming no level would leave the hero in the bonus stage for good; the
        // intro card says the level is not there and leads back to the title.
        scene().log().Error("bonus stage: the save record names level \"" + level +
                            "\", which does not exist; going to \"SceneLoader\"");
        level = "SceneLoader";
    }
    engine.LoadSceneAsync(level);
}

void BonusStage::Register(engine::Registry& registry) {
    registry.Register<BonusStage>("BonusStage")
        .Field("platform", &BonusStage::platform,
               "the starting platform (a MovingPlatform with a box collider), let go after 1.45 s")
        .Field("groundCollider", &BonusStage::groundCollider,
               "the ground that takes over from the platform; off until the release");
}

}  // namespace game
