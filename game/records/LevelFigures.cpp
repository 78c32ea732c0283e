/*
 * Fills the result texts once, when the scene starts, from the LevelResult that
 * RecordBook::FinishLevel left behind. That call must come before this scene loads, or the level's
 * texts are blanked. With `finishRun` set, Start also closes the run in RecordBook, which changes
 * the stored records and not just the screen.
 */
#include "game/records/LevelFigures.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/ui/Text.h"
#include "game/records/RecordBook.h"

namespace game {

namespace {
// Does nothing when `ref` yields no widget, so Start can fill each figure without checking first.
void Set(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (engine::Text* t = ref.Get()) t->text = text;
}
}  // namespace

void LevelFigures::Start() {
    RecordBook& book = RecordBook::Of(scene());
    const std::optional<LevelResult>& result = book.lastResult();
    // The best line has three forms: the earlier time if there was one, "FIRST CLEAR" for a
    // counted clear without one, and "BEST --" for a clear that did not count on a level with no
    // best yet.
    if (result) {
        Set(timeText, "TIME " + FormatTime(result->time));
        // The best before this clear, so a new record shows what it beat.
        Set(bestText, result->previousBest ? "BEST " + FormatTime(*result->previousBest)
                                           : std::string(result->counted ? "FIRST CLEAR" : "BEST --"));
        Set(fruitText,
            "FRUIT " + std::to_string(result->fruit) + " OF " + std::to_string(result->fruitTotal));
        Set(enemiesText, "ENEMIES " + std::to_string(result->enemies));
        Set(eggsText, "EGGS " + std::to_string(result->eggs));
        Set(summaryText, result->level + "  TIME " + FormatTime(result->time) + "  FRUIT " +
                             std::to_string(result->fruit) + " OF " + std::to_string(result->fruitTotal) +
                             "  ENEMIES " + std::to_string(result->enemies) + "  EGGS " +
                             std::to_string(result->eggs));
    } else {
        for (const auto* ref : {&timeText, &bestText, &fruitText, &enemiesText, &eggsText, &summaryText})
            Set(*ref, "");
    }
    // A first clear is also a `newRecord`, but it beat nothing, so the mark needs a previous best
    // too. With no result the mark is switched off.
    if (engine::GameObject* mark = recordMark.Get())
        mark->SetActive(result && result->newRecord && result->previousBest.has_value());
    // FinishRun ends the run for good: a second call returns nothing and the text is then empty.
    // Setting this on a scene in mid-game would cut the run short.
    if (finishRun) {
        std::optional<double> run = book.FinishRun();
        Set(gameTimeText, run ? "GAME TIME " + FormatTime(*run) : std::string());
    }
}

void LevelFigures::Register(engine::Registry& registry) {
    registry.Register<LevelFigures>("LevelFigures")
        .Field("timeText", &LevelFigures::timeText, "the cleared level's time")
        .Field("bestText", &LevelFigures::bestText, "the level's best time before this clear")
        .Field("recordMark", &LevelFigures::recordMark, "shown only when the time beat the best")
        .Field("fruitText", &LevelFigures::fruitText, "fruit taken of the fruit the map holds")
        .Field("enemiesText", &LevelFigures::enemiesText, "enemies beaten, the boss as one")
        .Field("eggsText", &LevelFigures::eggsText, "eggs opened")
        .Field("summaryText", &LevelFigures::summaryText,
               "the level, its time, fruit, enemies and eggs on one line")
        .Field("finishRun", &LevelFigures::finishRun,
               "the outro: ends the run from the new game and shows its time in gameTimeText")
        .Field("gameTimeText", &LevelFigures::gameTimeText, "the whole game's time, new game to outro");
}

}  // namespace game
