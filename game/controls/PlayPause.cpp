#include "game/controls/PlayPause.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/platform/AdvertService.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/controls/BindingsSystem.h"
#include "game/controls/ControlsPage.h"
#include "game/player/PlayerController.h"
#include "game/scenes/AssistSpeed.h"
#include "game/scenes/SoundVolumes.h"

namespace game {

void PlayPause::Start() {
    // Running means the assist speed the player chose, read once per level.
    runningTimeScale_ = AssistSpeed::StoredTimeScale(scene().settings());
    SoundVolumes::Apply(scene());  // a level opened first (a shortcut of the tools) sounds as chosen too
    paused = false;
    ShowButtons(true);
    if (engine::GameObject* warning = mainMenuWarning.Get()) warning->SetActive(false);
}

// Listening is tied to being enabled, and OnDisable undoes it, so a disabled object gets no focus
// events through this listener.
void PlayPause::OnEnable() {
    if (auto* input = scene().System<engine::Input>()) input->AddListener(*this);
}

void PlayPause::OnDisable() {
    if (auto* input = scene().System<engine::Input>()) input->RemoveListener(*this);
}

void PlayPause::Update() {
    auto* input = scene().System<engine::Input>();
    if (engine::GameObject* page = controlsPage.Get(); page && page->activeSelf())
        if (auto* choosing = page->GetComponent<ControlsPage>(); choosing && choosing->capturing()) {
            Apply();  // the key pressed now is the player's new key, not a pause or a back
            return;
        }
    bool back = input && paused && input->GetKeyDown(engine::Key::GamepadB);
    bool pauseKey = input && BindingsSystem::Of(scene()).Pressed(*input, Action::Pause);
    if ((pauseKey || back) && !AdvertOnScreen()) {
        if (!paused) {
            // The pause button is hidden once the hero is dead or the level is cleared.
            if (!PlayerController::isDead && !PlayerController::levelCleared) Pause();
        } else if (engine::GameObject* page = controlsPage.Get(); page && page->activeSelf()) {
            page->SetActive(false);
        } else if (WarningShown()) {
            MainMenuNo();
        } else {
            Resume();
        }
    }
    Apply();
}

void PlayPause::Apply() {
    bool advert = AdvertOnScreen();
    bool hold = paused || advert;
    scene().time().timeScale = hold ? 0.0f : runningTimeScale_;
    engine::AudioListener::SetPaused(scene(), hold);
    if (!menuByKeys) return;
    // The canvas is looked up again only when it is gone (Apply runs every frame).
    engine::Canvas* canvas = canvas_.Get();
    if (!canvas || canvas->destroyed()) canvas_ = canvas = gameObject().GetComponent<engine::Canvas>();
    if (canvas) canvas->navigation = paused && !advert;
}

// The events come in the Input phase, before this frame's physics: applying the pause at
// once means the frame that saw the focus go moves nothing, so the level stands exactly
// where the player left it.
void PlayPause::OnApplicationFocus(bool hasFocus) {
    // Regaining focus does not resume; the player does that. An advert can take the focus itself,
    // and pausing for it would leave the pause screen up afterwards. Before Start the running
    // speed is not known yet, and Start would clear the pause anyway.
    if (hasFocus || AdvertOnScreen() || !started()) return;
    Pause();
    Apply();
}

void PlayPause::OnApplicationPause(bool inBackground) {
    if (!inBackground || AdvertOnScreen() || !started()) return;
    Pause();
    Apply();
}

void PlayPause::Pause() {
    if (!paused) paused = true;
}

void PlayPause::Resume() {
    if (!paused) return;
    paused = false;
    if (engine::GameObject* page = controlsPage.Get()) page->SetActive(false);
    resumedOnFrame = scene().time().frameCount;
}

bool PlayPause::KeysForMenu(const engine::Scene& scene) {
    return paused || (resumedOnFrame != 0 && resumedOnFrame == scene.time().frameCount);
}

// The pause stays in force here; just the visible controls change, and MainMenuNo puts them back.
void PlayPause::MainMenu() {
    ShowButtons(false);
    if (engine::GameObject* warning = mainMenuWarning.Get()) warning->SetActive(true);
}

void PlayPause::MainMenuYes() {
    if (engine::GameObject* warning = mainMenuWarning.Get()) warning->SetActive(false);
    scene().engine().LoadSceneAsync("Entry");
}

void PlayPause::MainMenuNo() {
    if (engine::GameObject* warning = mainMenuWarning.Get()) warning->SetActive(false);
    ShowButtons(true);
}

void PlayPause::ShowControls() {
    if (engine::GameObject* page = controlsPage.Get()) page->SetActive(true);
}

void PlayPause::ShowButtons(bool shown) {
    for (const engine::ObjectRef& ref : buttons)
        if (engine::GameObject* button = ref.Get()) button->SetActive(shown);
}

// Either source counts: the flag set on this class or the service's own report. A scene without a
// service relies on the flag alone.
bool PlayPause::AdvertOnScreen() const {
    if (advertShowing) return true;
    const engine::AdvertService* ads = engine::AdvertService::Of(scene());
    return ads && ads->showing();
}

bool PlayPause::WarningShown() const {
    engine::GameObject* warning = mainMenuWarning.Get();
    return warning && warning->activeSelf();
}

void PlayPause::Register(engine::Registry& registry) {
    registry.Register<PlayPause>("PlayPause")
        .Field("buttons", &PlayPause::buttons,
               "the pause screen's buttons, hidden while the confirmation shows")
        .Field("mainMenuWarning", &PlayPause::mainMenuWarning,
               "the confirmation before leaving for the title menu")
        .Field("menuByKeys", &PlayPause::menuByKeys,
               "the pause screen is worked by the arrows, Return and the pad while paused")
        .Field("controlsPage", &PlayPause::controlsPage,
               "the controls page the pause screen opens; Escape closes it first")
        .Method("Pause", &PlayPause::Pause)
        .Method("Resume", &PlayPause::Resume)
        .Method("MainMenu", &PlayPause::MainMenu)
        .Method("MainMenuYes", &PlayPause::MainMenuYes)
        .Method("MainMenuNo", &PlayPause::MainMenuNo)
        .Method("ShowControls", &PlayPause::ShowControls);
}

}  // namespace game
