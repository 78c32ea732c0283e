#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class Text;
}  // namespace engine

namespace game {

class Entry;

/// The records screen of the title menu: every level the game holds, a stage at a time, each
/// reached level with its best time, best score and fruit. One level is chosen (the previous
/// and next buttons; the page shows the chosen level's stage); a reached level is played again from its start
/// as the title's shortcuts do, after the new-game warning when a game in progress would be overwritten. So a
/// game over costs a level, never the game.
class RecordsPage : public engine::Component {
public:
    /// The table's columns, one line per level of the chosen level's stage under the stage's
    /// line: the level (the chosen one marked ">"), its best time, its best score, its fruit.
    engine::Ref<engine::Text> levelColumn;
    engine::Ref<engine::Text> timeColumn;
    engine::Ref<engine::Text> scoreColumn;
    engine::Ref<engine::Text> fruitColumn;
    /// What the chosen row offers ("PLAY 1-3 AGAIN" or why it cannot).
    engine::Ref<engine::Text> chosenText;
    /// Asks whether to overwrite the game in progress.
    engine::ObjectRef warning;
    /// The title menu, whose record and shortcuts a replay uses.
    engine::Ref<Entry> menu;

    void Show();
    void Hide();
    void Next();
    void Previous();
    /// Plays the chosen level again, or asks first.
    void Play();
    void YesReplay();
    void NoReplay();
    /// Escape or the pad's B: closes the warning, else the page.
    void Cancel();

    /// The levels the game holds ("1-1", ...), by stage and level number.
    const std::vector<std::string>& levels();
    size_t chosen() const { return chosen_; }

    static void Register(engine::Registry& registry);

private:
    void Refresh();
    bool Reached(size_t row);
    void Replay();
    std::vector<std::string> levels_;
    std::vector<std::pair<int32_t, int32_t>> numbers_;
    size_t chosen_ = 0;
    bool listed_ = false;
};

}  // namespace game
