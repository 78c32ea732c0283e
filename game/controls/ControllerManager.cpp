#include "game/controls/ControllerManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controls/Controls.h"
#include "game/controls/PlayPause.h"
#include "game/items/Pot.h"
#include "game/items/Ring.h"
#include "game/player/PlayerController.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveManager.h"
#include "game/scenes/MenuText.h"
#include "game/scenes/SceneFade.h"

namespace game {

void ControllerManager::Start() {
    restartLevel = false;
    deathSaved_ = false;
    save_ = gameObject().GetComponent<SaveManager>();
    if (!save_)
        scene().log().Error("ControllerManager on \"" + gameObject().name() +
                            "\" finds no SaveManager beside it");
    if (auto record = SaveData::LoadGame(scene())) {
        PlayerController::score = record->score;
        PlayerController::lifeCount = record->lifeCount;
        // Rings count towards an extra life across levels and runs: a continued game or the
        // next level goes on from the rings the record holds.
        Ring::ringCount = record->ringCount;
        // The pot's bonus belongs to the level it was found in: a pot taken in an earlier level
        // must not double this level's exit bonus, and one taken here before a death still does.
        Pot::potCollected = record->potCollected != 0;
    }
    if (inBonusStage) StartRoutine("EnableControls", EnableControls());
    if (tut && shoot) tut->anchoredPosition = shoot->anchoredPosition;
    if (scene().name() == "1-1") {
        StartRoutine("CloseTutorial", CloseTutorial());
    } else if (engine::GameObject* hint = tutorial.Get()) {
        hint->SetActive(false);
    }
    buttonsShown_ = true;
    // Each button is switched by one rule only: switching it twice in a frame would tell
    // it it was hidden and let go of the finger that holds it.
    otherButtons_.clear();
    for (const engine::ObjectRef& button : buttons) {
        bool touch = false;
        for (const engine::ObjectRef& t : touchButtons) touch = touch || t == button;
        if (!touch) otherButtons_.push_back(button);
    }
}

void ControllerManager::Update() {
    if (engine::GameObject* screen = pauseScreen.Get(); screen && screen->activeSelf() != PlayPause::paused)
        screen->SetActive(PlayPause::paused);
    ShowHud();
    // The shoot button takes its stored place in its own Start, which may come after this
    // object's: the hint follows it for as long as it shows.
    // Mirrored for a left-handed player, the button has other anchors too.
    if (engine::GameObject* hint = tutorial.Get(); hint && hint->activeSelf() && tut && shoot) {
        tut->anchorMin = shoot->anchorMin;
        tut->anchorMax = shoot->anchorMax;
        tut->pivot = shoot->pivot;
        tut->anchoredPosition = shoot->anchoredPosition;
    }

    if (PlayerController::isDead) {
        // The death's record is written when it changes (once, as the hero dies): the
        // record in memory then costs the life even when the disk refuses it.
        if (SaveManager* record = save_.Get();
            record &&
            (record->projectileNo != 0 || record->lifeCount != PlayerController::lifeCount || !deathSaved_)) {
            record->projectileNo = 0;
            record->lifeCount = PlayerController::lifeCount;
            deathSaved_ = true;
            SaveData::SaveGame(*record);
        }
        if (!restartLevel) {
            StartRoutine("RestartLevel", RestartLevel());
            restartLevel = true;
        }
    }

    NoteInputDevice();
    bool hidden =
        PlayPause::paused || PlayerController::isDead || PlayerController::levelCleared || inBonusStage;
    bool shown = !hidden;
    // A hidden button never hears the release of a finger that held it, so whatever the
    // buttons held is let go when they hide.
    if (buttonsShown_ && !shown) Controls::ReleaseHeld();
    buttonsShown_ = shown;
    Show(otherButtons_, shown);
    Show(touchButtons, shown && !keysInUse);
}

void ControllerManager::ShowHud() {
    if (engine::Text* text = scoreText.Get(); text && shownScore_ != PlayerController::score) {
        shownScore_ = PlayerController::score;
        text->text = ScoreText(PlayerController::score);
    }
    int32_t lives = PlayerController::lifeCount < 0 ? 0 : PlayerController::lifeCount;
    if (engine::Text* text = lifeText.Get(); text && shownLives_ != lives) {
        shownLives_ = lives;
        text->text = std::to_string(lives);
    }
}

namespace {

// The arrows come from a keyboard and from a pad's stick and d-pad alike: they tell nothing
// of which of the two the player holds. Every other key is the keyboard's or the pad's own.
bool EitherFeeds(engine::Key key) {
    using engine::Key;
    return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
}

bool KeyDown(const engine::Input& input, bool pad) {
    for (int k = 1; k < engine::kKeyCount; ++k) {
        engine::Key key = engine::Key(k);
        if (!EitherFeeds(key) && engine::IsGamepadButton(key) == pad && input.GetKeyDown(key)) return true;
    }
    return false;
}

}  // namespace

void ControllerManager::NoteInputDevice() {
    auto* input = scene().System<engine::Input>();
    if (!input) return;
    if (input->anyKeyDown()) {
        if (!keysInUse) Controls::ReleaseHeld();
        keysInUse = true;
        if (KeyDown(*input, true))
            padInUse = true;
        else if (KeyDown(*input, false))
            padInUse = false;
    }
    for (const engine::PointerChange& change : input->pointerChanges())
        if (change.type == engine::PointerChange::Type::Down) keysInUse = false;
}

// Empty references are skipped, and objects already in the wanted state are left untouched.
void ControllerManager::Show(const std::vector<engine::ObjectRef>& objects, bool shown) {
    for (const engine::ObjectRef& ref : objects)
        if (engine::GameObject* object = ref.Get(); object && object->activeSelf() != shown)
            object->SetActive(shown);
}

engine::Routine ControllerManager::CloseTutorial() {
    // Even steps show the image and odd ones hide it. The 57 steps of 0.1 s last about 5.7 s, and
    // the final one, k = 56, is a visible one before the whole hint goes.
    for (int k = 0; k < kTutorialSteps; ++k) {
        if (engine::GameObject* blink = tutImage.Get()) blink->SetActive(k % 2 == 0);
        co_await engine::Wait(kTutorialStep);
    }
    if (engine::GameObject* hint = tutorial.Get()) hint->SetActive(false);
}

engine::Routine ControllerManager::EnableControls() {
    co_await engine::Wait(kBonusControlsDelay);
    inBonusStage = false;
}

engine::Routine ControllerManager::RestartLevel() {
    SceneFade::Ahead(scene(), kRestartDelay);
    co_await engine::Wait(kRestartDelay);
    auto record = SaveData::LoadGame(scene());
    bool gameOver = record ? record->lifeCount < 0 : PlayerController::lifeCount < 0;
    scene().engine().LoadSceneAsync(gameOver ? "GameOver" : "SceneLoader");
}

void ControllerManager::Register(engine::Registry& registry) {
    registry.Register<ControllerManager>("ControllerManager")
        .Field("scoreText", &ControllerManager::scoreText, "text that shows the score")
        .Field("lifeText", &ControllerManager::lifeText, "text that shows the lives left")
        .Field("pauseScreen", &ControllerManager::pauseScreen, "shown exactly while the game is paused")
        .Field("buttons", &ControllerManager::buttons,
               "in-level buttons hidden while paused, dead, cleared or early in the bonus stage")
        .Field("inBonusStage", &ControllerManager::inBonusStage, "bonus stage: buttons appear after 1.7 s")
        .Field("tutorial", &ControllerManager::tutorial, "the hint group, shown in \"1-1\" only")
        .Field("tutImage", &ControllerManager::tutImage, "the blinking part of the hint")
        .Field("shoot", &ControllerManager::shoot, "the shoot button's rectangle")
        .Field("tut", &ControllerManager::tut, "the hint's rectangle, placed over the shoot button")
        .Field("touchButtons", &ControllerManager::touchButtons,
               "touch buttons also hidden while keys or a pad are used, until the next touch");
}

}  // namespace game
