#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/AppEventListener.h"

namespace engine {
class Canvas;
class Registry;
class Scene;
}  // namespace engine

namespace game {

/// The pause control of a level: the pause button, the resume button and the way out to
/// the title menu through a confirmation. While the game is paused, game time stands still
/// and every sound holds. Escape (a pad's Start) pauses and resumes as the buttons do, and
/// losing the focus or going to the background pauses: coming back leaves the game paused
/// until the player resumes.
class PlayPause : public engine::Component, public engine::AppEventListener {
public:
    static inline bool paused = false;
    /// A full-screen advert shows: game time and sound hold as in a pause, but no pause
    /// screen shows and the focus the advert takes pauses nothing. The engine's advert
    /// service says so by itself while an advert is on the screen; this flag says it too.
    static inline bool advertShowing = false;
    static void ResetShared() {
        paused = advertShowing = false;
        resumedOnFrame = 0;
    }
    /// The frame the game was resumed on (0: never). The key that pressed "resume" on the
    /// pause screen is the menu's, not a jump or a throw of the hero.
    static inline uint64_t resumedOnFrame = 0;
    /// Whether this frame's keys belong to the pause screen: while paused, and on the frame
    /// of the resume.
    static bool KeysForMenu(const engine::Scene& scene);

    /// The pause screen's buttons, hidden while the main-menu confirmation shows.
    std::vector<engine::ObjectRef> buttons;
    /// The confirmation asking whether to leave for the title menu.
    engine::ObjectRef mainMenuWarning;
    /// The pause screen is worked by the arrows, Return and the pad too: the canvas on this
    /// object takes keyboard navigation while paused (and only then, so the keys of play
    /// never press the touch buttons). The pad's B goes back as Escape does.
    bool menuByKeys = false;
    /// The controls page the pause screen opens; while it shows, Escape and the pad's B
    /// close it and the game stays paused.
    engine::ObjectRef controlsPage;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool inBackground) override;

    void Pause();
    void Resume();
    void MainMenu();
    void MainMenuYes();
    void MainMenuNo();
    /// Opens the controls page over the pause screen.
    void ShowControls();

    static void Register(engine::Registry& registry);

private:
    /// Time scale 0 or the running speed, and the sound held or running, as the flags say.
    void Apply();
    void ShowButtons(bool shown);
    bool WarningShown() const;
    /// `advertShowing`, or an advert on the screen as the engine's advert service tells.
    bool AdvertOnScreen() const;

    float runningTimeScale_ = 1;
    engine::Ref<engine::Canvas> canvas_;  // the canvas on this object, whose navigation follows the pause
};

}  // namespace game
