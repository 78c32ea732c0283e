/*
 * Runs the title menu up to the change of scene. Start hides the main buttons, Update waits for
 * the title to slide in and starts ActivateButtons once, and that routine sets `canClick` when the
 * last button is up. Handlers that begin a game at a set place write the save before they ask for
 * SceneLoader, while Continue leaves the save as it is. The record book is kept in step: a fresh
 * record starts a run, a shortcut or replay cancels it.
 */
#include "game/scenes/Entry.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/PlayPause.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveManager.h"
#include "game/records/RecordBook.h"
#include "game/scenes/SoundVolumes.h"

namespace game {

// Menus run at full speed: set before the title's first frame, so not even that frame runs at
// a level's assist speed; Start below also clears a pause.
void Entry::Awake() {
    scene().time().timeScale = 1;
}

void Entry::Start() {
    // A level left through the pause menu arrives here still paused.
    PlayPause::paused = false;
    scene().time().timeScale = 1;
    engine::AudioListener::SetPaused(scene(), false);
    SoundVolumes::Apply(scene());  // the player's music and effect loudness, for the process

    // A local x scale of -1 flips the picture; Update sets it back to 1 once the title is in
    // place.
    if (playerIcon) playerIcon->gameObject().transform().SetLocalScale({-1, 1, 1});
    for (const auto& button : mainButton) SetActive(button, false);
    SetActive(newGameWarning, false);
    // Buttons and shortcuts are matched by index, so the scene must list them in the order of
    // kShortcuts. Either list may be the shorter one.
    for (size_t i = 0; i < shortcutButton.size() && i < kShortcuts.size(); ++i)
        if (!HasLevel(kShortcuts[i].stageNo, kShortcuts[i].levelNo)) SetActive(shortcutButton[i], false);

    save = gameObject().GetComponent<SaveManager>();
    // The menu still runs without a SaveManager: WriteFreshRecord and LoadShortcut test `save` and
    // return before touching the file or the run.
    if (!save) scene().log().Error("title menu \"" + gameObject().name() + "\" has no SaveManager beside it");
    buttonsActivated = false;
    canClick = false;
}

void Entry::Update() {
    // An x of exactly 0.5 still waits. Without a titleScreen this returns every frame and no
    // button appears, so the scene has to set it.
    if (buttonsActivated || !titleScreen || titleScreen->anchoredPosition.x >= 0.5f) return;
    if (playerIcon) playerIcon->gameObject().transform().SetLocalScale({1, 1, 1});
    StartRoutine("ActivateButtons", ActivateButtons());
    buttonsActivated = true;
}

engine::Routine Entry::ActivateButtons() {
    std::optional<GameData> record = SaveData::LoadGame(scene());
    // The continue button comes first and without a delay, under the same test as GameInProgress.
    // OutroManager stores stage 0, so a finished game does not bring it up.
    if (record && record->stageNo >= 1 && record->lifeCount >= 0 && !mainButton.empty())
        SetActive(mainButton[0], true);
    for (size_t i = 1; i < mainButton.size(); ++i) {
        // The wait stands before each button: with four entries they appear about 0.2, 0.4 and 0.6
        // s after the routine starts, and `canClick` follows the last.
        co_await engine::Wait(kButtonDelay);
        SetActive(mainButton[i], true);
    }
    canClick = true;
}

void Entry::SetActive(const engine::ObjectRef& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void Entry::WriteFreshRecord() {
    if (!save) return;
    // These values are matched to GameData's fields by position, so reordering that struct would
    // change what a new game starts with.
    save->CopyFrom({1, 1, 2, 0, 0, 0, 0, 0});
    SaveData::SaveGame(*save);
    RecordBook::Of(scene()).StartRun();
}

void Entry::NewGame() {
    if (!canClick) return;
    // A game that can be continued is not overwritten here: only the warning shows, and YesNewGame
    // does the writing if the player agrees.
    if (GameInProgress()) {
        SetActive(newGameWarning, true);
        return;
    }
    WriteFreshRecord();
    scene().engine().LoadSceneAsync("SceneLoader");
}

void Entry::YesNewGame() {
    WriteFreshRecord();
    scene().engine().LoadSceneAsync("SceneLoader");
}

void Entry::NoNewGame() {
    SetActive(newGameWarning, false);
}

void Entry::Continue() {
    scene().engine().LoadSceneAsync("SceneLoader");
}

// The engine switches scenes only at the end of a frame, so "at once" and "in the
// background" both take effect there.
void Entry::Settings() {
    scene().engine().LoadSceneAsync("Settings");
}

void Entry::ExitGame() {
    scene().engine().Quit();
}

// Levels are found by scene name: stage 5 and level 2 give "5-2".
bool Entry::HasLevel(int32_t stageNo, int32_t levelNo) const {
    return scene().engine().HasScene(std::to_string(stageNo) + "-" + std::to_string(levelNo));
}

void Entry::LoadShortcut(int32_t stageNo, int32_t levelNo, int32_t checkPoint) {
    // Its button is hidden then; a shortcut's handler named elsewhere still keeps the save.
    if (!save || !HasLevel(stageNo, levelNo)) return;
    // Only these four fields are set; whatever else the SaveManager holds goes into the file
    // unchanged.
    save->lifeCount = 2;
    save->stageNo = stageNo;
    save->levelNo = levelNo;
    save->checkPoint = checkPoint;
    SaveData::SaveGame(*save);
    // The game goes on from a level of the player's choosing: no longer one run from a new game.
    RecordBook::Of(scene()).CancelRun();
    scene().engine().LoadSceneAsync("SceneLoader");
}

bool Entry::GameInProgress() const {
    std::optional<GameData> record = SaveData::LoadGame(scene());
    // A life count of 0 still passes; only a negative one, or a stage below 1, rules the game out.
    // ActivateButtons repeats this test, so change the two together.
    return record && record->stageNo >= 1 && record->lifeCount >= 0;
}

void Entry::Replay(int32_t stageNo, int32_t levelNo) {
    LoadShortcut(stageNo, levelNo, 0);
}

// This handler and the three after it pick their entry by index, so the order of kShortcuts must
// keep matching their names: index 0 is level 1-4 at checkpoint 2.
void Entry::Load14() {
    LoadShortcut(kShortcuts[0].stageNo, kShortcuts[0].levelNo, kShortcuts[0].checkPoint);
}
void Entry::Load31() {
    LoadShortcut(kShortcuts[1].stageNo, kShortcuts[1].levelNo, kShortcuts[1].checkPoint);
}
void Entry::Load52() {
    LoadShortcut(kShortcuts[2].stageNo, kShortcuts[2].levelNo, kShortcuts[2].checkPoint);
}
void Entry::Load63() {
    LoadShortcut(kShortcuts[3].stageNo, kShortcuts[3].levelNo, kShortcuts[3].checkPoint);
}

void Entry::Cancel() {
    if (engine::GameObject* warning = newGameWarning.Get(); warning && warning->activeSelf()) NoNewGame();
}

void Entry::Register(engine::Registry& registry) {
    registry.Register<Entry>("Entry")
        .Field("mainButton", &Entry::mainButton, "menu buttons in the order they appear; entry 0 is continue")
        .Field("newGameWarning", &Entry::newGameWarning, "panel asking whether to overwrite the saved game")
        .Field("shortcutButton", &Entry::shortcutButton,
               "the shortcut buttons to 1-4, 3-1, 5-2 and 6-3 in order; each hidden while its level is not "
               "built")
        .Field("titleScreen", &Entry::titleScreen, "the title; buttons come once its anchored x is below 0.5")
        .Field("playerIcon", &Entry::playerIcon, "hero picture, mirrored until the title has arrived")
        .Method("NewGame", &Entry::NewGame)
        .Method("YesNewGame", &Entry::YesNewGame)
        .Method("NoNewGame", &Entry::NoNewGame)
        .Method("Continue", &Entry::Continue)
        .Method("Settings", &Entry::Settings)
        .Method("ExitGame", &Entry::ExitGame)
        .Method("Load14", &Entry::Load14)
        .Method("Load31", &Entry::Load31)
        .Method("Load52", &Entry::Load52)
        .Method("Load63", &Entry::Load63)
        .Method("Cancel", &Entry::Cancel);
}

}  // namespace game
