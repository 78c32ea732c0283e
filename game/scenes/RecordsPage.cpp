/*
 * Builds the records table as four parallel text columns and lets a reached level be played again.
 * levels() lists the level scenes once, and chosen_ indexes both of its lists, levels_ and
 * numbers_. Next and Previous move chosen_ and redraw through Refresh; Play goes to Replay
 * directly or by way of the warning, which YesReplay and NoReplay answer. Each redraw asks the
 * RecordBook again, while the list of levels stays as first read.
 */
#include "game/scenes/RecordsPage.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "game/records/RecordBook.h"
#include "game/scenes/Entry.h"
#include "game/scenes/MenuText.h"

namespace game {

namespace {

/// "3-12" as (3, 12); nothing for a scene that is not a level.
std::optional<std::pair<int32_t, int32_t>> LevelNumbers(const std::string& name) {
    size_t dash = name.find('-');
    // A dash needs something on both sides, so "-3" and "3-" are turned away before any parsing.
    if (dash == std::string::npos || dash == 0 || dash + 1 >= name.size()) return std::nullopt;
    int32_t stage = 0, level = 0;
    const char* end = name.data() + name.size();
    auto a = std::from_chars(name.data(), name.data() + dash, stage);
    auto b = std::from_chars(name.data() + dash + 1, end, level);
    // Each number must use up its whole part, so "3-12b" fails. A number too large for 32 bits
    // leaves the 0 in place and "1--2" reads as level -2; the checks against 1 turn both away.
    if (a.ptr != name.data() + dash || b.ptr != end || stage < 1 || level < 1) return std::nullopt;
    // No leading zeros: the intro card names levels exactly so.
    if (std::to_string(stage) + "-" + std::to_string(level) != name) return std::nullopt;
    return std::pair{stage, level};
}

}  // namespace

const std::vector<std::string>& RecordsPage::levels() {
    if (listed_) return levels_;
    listed_ = true;
    std::vector<std::pair<std::pair<int32_t, int32_t>, std::string>> found;
    for (const std::string& name : scene().engine().SceneNames())
        if (auto n = LevelNumbers(name)) found.push_back({*n, name});
    // Pairs compare by stage and then by level as numbers, so "1-2" comes before "1-10"; sorting
    // the names would reverse them.
    std::sort(found.begin(), found.end());
    levels_.clear();
    numbers_.clear();
    for (const auto& [n, name] : found) {
        numbers_.push_back(n);
        levels_.push_back(name);
    }
    chosen_ = 0;
    return levels_;
}

// Fills the list first, so it may be called before a Refresh. A row beyond the list, as when there
// are no levels, counts as not reached, and so does a level without a record.
bool RecordsPage::Reached(size_t row) {
    levels();
    const Records& records = RecordBook::Of(scene()).records();
    auto it = row < levels_.size() ? records.levels.find(levels_[row]) : records.levels.end();
    return it != records.levels.end() && it->second.reached;
}

void RecordsPage::Refresh() {
    const Records& records = RecordBook::Of(scene()).records();
    std::string level, time, score, fruit;
    // Adds a line to all four columns, blank ones included, or the rows below would no longer line
    // up.
    auto row = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
        level += a + "\n";
        time += b + "\n";
        score += c + "\n";
        fruit += d + "\n";
    };
    // One stage at a time, the chosen level's: the page holds any number of stages.
    const int32_t stage = levels().empty() ? 0 : numbers_[chosen_].first;
    // Stage 0 stands for an empty list, which gets no heading.
    if (stage > 0) row("STAGE " + std::to_string(stage), "", "", "");
    for (size_t i = 0; i < levels_.size(); ++i) {
        if (numbers_[i].first != stage) continue;
        std::string name = (i == chosen_ ? "> " : "   ") + levels_[i];
        auto it = records.levels.find(levels_[i]);
        if (it == records.levels.end() || !it->second.reached) {
            row(name, "NOT REACHED", "", "");
        } else if (!it->second.bestTime) {
            row(name, "NOT CLEARED", "", "");
        } else {
            const LevelRecord& r = it->second;
            row(name, FormatTime(*r.bestTime), ScoreText(int32_t(r.bestScore)),
                std::to_string(r.fruit) + " OF " + std::to_string(r.fruitTotal));
        }
    }
    // The extra line break goes into both filled columns, so the time stays beside its label below
    // a blank line.
    if (records.bestGameTime) row("\nWHOLE GAME", "\n" + FormatTime(*records.bestGameTime), "", "");
    for (auto [ref, column] : {std::pair{&levelColumn, &level},
                               {&timeColumn, &time},
                               {&scoreColumn, &score},
                               {&fruitColumn, &fruit}})
        if (engine::Text* t = ref->Get()) t->text = *column;
    if (engine::Text* t = chosenText.Get()) {
        if (levels_.empty())
            t->text = "NO LEVELS";
        else
            t->text = Reached(chosen_) ? "PLAY " + levels_[chosen_] + " AGAIN"
                                       : levels_[chosen_] + " NOT REACHED YET";
    }
}

void RecordsPage::Show() {
    gameObject().SetActive(true);
    if (engine::GameObject* w = warning.Get()) w->SetActive(false);
    Refresh();
}

void RecordsPage::Hide() {
    gameObject().SetActive(false);
}

void RecordsPage::Next() {
    if (!levels().empty()) chosen_ = (chosen_ + 1) % levels_.size();
    Refresh();
}

void RecordsPage::Previous() {
    // Adding the size before taking 1 keeps the unsigned index from wrapping below zero: with 5
    // levels, 0 becomes (0 + 5 - 1) % 5 = 4. The check for an empty list avoids a remainder by
    // zero.
    if (!levels().empty()) chosen_ = (chosen_ + levels_.size() - 1) % levels_.size();
    Refresh();
}

void RecordsPage::Play() {
    Entry* entry = menu.Get();
    if (!entry || !Reached(chosen_)) return;
    // The replay waits for YesReplay here; nothing has been changed yet.
    if (entry->GameInProgress()) {
        if (engine::GameObject* w = warning.Get()) w->SetActive(true);
        return;
    }
    Replay();
}

void RecordsPage::YesReplay() {
    if (Reached(chosen_)) Replay();
}

void RecordsPage::NoReplay() {
    if (engine::GameObject* w = warning.Get()) w->SetActive(false);
}

// Closes one layer per press: the page stays open when the warning was showing.
void RecordsPage::Cancel() {
    if (engine::GameObject* w = warning.Get(); w && w->activeSelf())
        NoReplay();
    else
        Hide();
}

// Callers check Reached(chosen_) first, which also ensures that numbers_ has this row.
void RecordsPage::Replay() {
    if (Entry* entry = menu.Get()) entry->Replay(numbers_[chosen_].first, numbers_[chosen_].second);
}

void RecordsPage::Register(engine::Registry& registry) {
    registry.Register<RecordsPage>("RecordsPage")
        .Field("levelColumn", &RecordsPage::levelColumn,
               "the table's levels, by stage; the chosen one marked >")
        .Field("timeColumn", &RecordsPage::timeColumn, "each level's best time")
        .Field("scoreColumn", &RecordsPage::scoreColumn, "each level's best score")
        .Field("fruitColumn", &RecordsPage::fruitColumn, "each level's most fruit taken, of the map's")
        .Field("chosenText", &RecordsPage::chosenText, "what the chosen row offers")
        .Field("warning", &RecordsPage::warning, "asks whether to overwrite the game in progress")
        .Field("menu", &RecordsPage::menu, "the title menu whose shortcuts a replay uses")
        .Method("Show", &RecordsPage::Show)
        .Method("Hide", &RecordsPage::Hide)
        .Method("Next", &RecordsPage::Next)
        .Method("Previous", &RecordsPage::Previous)
        .Method("Play", &RecordsPage::Play)
        .Method("YesReplay", &RecordsPage::YesReplay)
        .Method("NoReplay", &RecordsPage::NoReplay)
        .Method("Cancel", &RecordsPage::Cancel);
}

}  // namespace game
