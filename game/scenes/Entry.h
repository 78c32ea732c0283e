#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class RectTransform;
}  // namespace engine

namespace game {

class SaveManager;

/// The title menu. It clears any pause, waits for the title to slide into place, then
/// brings the menu buttons up one after the other; its handlers start a new game, continue
/// the saved one, open the settings, quit, or jump to one of four fixed level positions.
class Entry : public engine::Component {
public:
    /// The menu buttons in the order they appear; entry 0 is the continue button.
    std::vector<engine::ObjectRef> mainButton;
    engine::ObjectRef newGameWarning;
    /// The shortcut buttons to "1-4", "3-1", "5-2" and "6-3", in that order; each shows only
    /// while the game holds its level, so no saved game is traded for one not built.
    std::vector<engine::ObjectRef> shortcutButton;
    /// The menu waits until its anchored x falls below 0.5.
    engine::Ref<engine::RectTransform> titleScreen;
    /// Mirrored until the title has arrived.
    engine::Ref<engine::RectTransform> playerIcon;
    engine::Ref<SaveManager> save;
    bool buttonsActivated = false;
    /// All four buttons are up; the new-game handler works only from then on.
    bool canClick = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void NewGame();
    void YesNewGame();
    void NoNewGame();
    void Continue();
    void Settings();
    void ExitGame();
    void Load14();
    void Load31();
    void Load52();
    void Load63();
    /// Plays a level again from its start as the shortcuts do: two lives, checkpoint 0, the
    /// rest of the record kept (the records screen asks first when a game is in progress).
    void Replay(int32_t stageNo, int32_t levelNo);
    /// The save holds a game that can be continued (what the continue button shows for).
    bool GameInProgress() const;
    /// Escape or the pad's B: closes the new-game warning when it shows.
    void Cancel();

    static void Register(engine::Registry& registry);

    /// Seconds between two menu buttons appearing.
    static constexpr float kButtonDelay = 0.2f;
    /// Where the title's four shortcuts start: "1-4" at checkpoint 2, "3-1" at 3, "5-2" and "6-3" at 4.
    struct Shortcut {
        int32_t stageNo, levelNo, checkPoint;
    };
    static constexpr std::array<Shortcut, 4> kShortcuts{{{1, 4, 2}, {3, 1, 3}, {5, 2, 4}, {6, 3, 4}}};

private:
    engine::Routine ActivateButtons();
    void WriteFreshRecord();
    void LoadShortcut(int32_t stageNo, int32_t levelNo, int32_t checkPoint);
    bool HasLevel(int32_t stageNo, int32_t levelNo) const;
    void SetActive(const engine::ObjectRef& object, bool active);
};

}  // namespace game
