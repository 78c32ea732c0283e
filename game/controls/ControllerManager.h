#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Registry;
class Text;
}  // namespace engine

namespace game {

class SaveManager;

/// The level flow and HUD of a level or the bonus stage, on the scene's "Canvas": it takes
/// score and lives from the save record when the level starts, shows them every frame,
/// shows the pause screen while paused, hides the in-level buttons whenever they must not
/// be used, blinks the tutorial hint of "1-1", and after the hero's death saves and leaves:
/// to the intro card for another try, or to "GameOver" once the saved lives are below 0.
class ControllerManager : public engine::Component {
public:
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> lifeText;
    engine::ObjectRef pauseScreen;
    /// The restart after a death has been started.
    bool restartLevel = false;
    /// The in-level buttons (touch buttons and the pause button), hidden and shown together.
    std::vector<engine::ObjectRef> buttons;
    /// The bonus stage: the buttons stay hidden for its first 1.7 s.
    bool inBonusStage = false;
    /// The tutorial hint group, shown in "1-1" only, and its blinking part.
    engine::ObjectRef tutorial;
    engine::ObjectRef tutImage;
    /// The shoot button's rectangle and the hint's, which is placed over it.
    engine::Ref<engine::RectTransform> shoot;
    engine::Ref<engine::RectTransform> tut;
    /// The touch buttons, also hidden while a keyboard or pad is used; they come back at
    /// the next touch.
    std::vector<engine::ObjectRef> touchButtons;

    /// The player last used keys (keyboard or pad) rather than the touch screen; kept
    /// across scenes, so a keyboard player's next level starts without the touch buttons.
    static inline bool keysInUse = false;
    /// Of the keys, the pad's were used last: its A or B was pressed, and no key that only a
    /// keyboard has since. (The pad also feeds Space, F, Escape and the arrows, which leave
    /// this as it was.)
    static inline bool padInUse = false;
    static void ResetShared() { keysInUse = padInUse = false; }

    static constexpr float kRestartDelay = 4.0f;
    static constexpr float kBonusControlsDelay = 1.7f;
    static constexpr int kTutorialSteps = 57;
    static constexpr float kTutorialStep = 0.1f;

    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

private:
    engine::Routine CloseTutorial();
    engine::Routine EnableControls();
    engine::Routine RestartLevel();
    void NoteInputDevice();
    void ShowHud();
    static void Show(const std::vector<engine::ObjectRef>& objects, bool shown);

    engine::Ref<SaveManager> save_;
    // What the texts show now, so they are rewritten only when a value changes.
    int64_t shownScore_ = INT64_MIN;
    int64_t shownLives_ = INT64_MIN;
    bool buttonsShown_ = true;
    /// The death's record has been handed to the save file.
    bool deathSaved_ = false;
    /// `buttons` without the touch buttons.
    std::vector<engine::ObjectRef> otherButtons_;
};

}  // namespace game
