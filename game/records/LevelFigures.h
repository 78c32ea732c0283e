#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class Text;
}  // namespace engine

namespace game {

/// The figures of the level just cleared, shown once when the scene starts (the tally, the
/// outro's last screen): its time beside the best, a "new record" mark when the time beat it,
/// fruit taken of the map's, enemies beaten and eggs opened. On the outro it also ends the
/// run from the new game and shows the whole game's time. Any text the scene leaves out is
/// skipped.
class LevelFigures : public engine::Component {
public:
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> bestText;
    /// Shown only when the time is a new record.
    engine::ObjectRef recordMark;
    engine::Ref<engine::Text> fruitText;
    engine::Ref<engine::Text> enemiesText;
    engine::Ref<engine::Text> eggsText;
    /// All of it on one line ("1-4  TIME 2:10.35  FRUIT 12 OF 20  ENEMIES 4  EGGS 2").
    engine::Ref<engine::Text> summaryText;
    /// The outro's: the run from the new game ends here and its time shows in `gameTimeText`.
    bool finishRun = false;
    engine::Ref<engine::Text> gameTimeText;

    void Start() override;

    static void Register(engine::Registry& registry);
};

}  // namespace game
