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
    if (dash == std::string::npos || dash == 0 || dash + 1 >= name.size()) return std::nullopt;
    int32_t stage = 0, level = 0;
    const char* end = name.data() + name.size();
    auto a = std::from_chars(name.data(), name.data() + dash, stage);
    auto b = std::from_chars(name.data() + dash + 1, end, level);
    if (a.ptr != name.data() + dash || b.ptr != end || stage < 1 || level < 1) return std::nullopt;
    // No leading zeros: the intro card names levels exactly so.
    if (std::to_string(stage) + "-" + std::to_string(level) != name) return std::nullopt;
    return std::pair{stage, level};
}

std::string Padded(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

void RecordsPage::Start() {
    std::vector<std::pair<std::pair<int32_t, int32_t>, std::string>> found;
    for (const std::string& name : scene().engine().SceneNames())
        if (auto n = LevelNumbers(name)) found.push_back({*n, name});
    std::sort(found.begin(), found.end());
    levels_.clear();
    numbers_.clear();
    for (const auto& [n, name] : found) {
        numbers_.push_back(n);
        levels_.push_back(name);
    }
    chosen_ = 0;
    if (engine::GameObject* w = warning.Get()) w->SetActive(false);
}

bool RecordsPage::Reached(size_t row) {
    const Records& records = RecordBook::Of(scene()).records();
    auto it = row < levels_.size() ? records.levels.find(levels_[row]) : records.levels.end();
    return it != records.levels.end() && it->second.reached;
}

void RecordsPage::Refresh() {
    const Records& records = RecordBook::Of(scene()).records();
    std::string rows;
    int32_t stage = 0;
    for (size_t i = 0; i < levels_.size(); ++i) {
        if (numbers_[i].first != stage) {
            stage = numbers_[i].first;
            rows += "STAGE " + std::to_string(stage) + "\n";
        }
        std::string line = (i == chosen_ ? "> " : "  ") + Padded(levels_[i], 6);
        auto it = records.levels.find(levels_[i]);
        if (it == records.levels.end() || !it->second.reached) {
            line += "NOT REACHED";
        } else if (!it->second.bestTime) {
            line += "REACHED";
        } else {
            const LevelRecord& r = it->second;
            line += Padded(FormatTime(*r.bestTime), 10) + Padded(ScoreText(int32_t(r.bestScore)), 8) +
                    "FRUIT " + std::to_string(r.fruit) + "/" + std::to_string(r.fruitTotal);
        }
        rows += line + "\n";
    }
    if (records.bestGameTime) rows += "\nWHOLE GAME " + FormatTime(*records.bestGameTime) + "\n";
    if (engine::Text* t = rowsText.Get()) t->text = rows;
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
    if (!levels_.empty()) chosen_ = (chosen_ + 1) % levels_.size();
    Refresh();
}

void RecordsPage::Previous() {
    if (!levels_.empty()) chosen_ = (chosen_ + levels_.size() - 1) % levels_.size();
    Refresh();
}

void RecordsPage::Play() {
    Entry* entry = menu.Get();
    if (!entry || !Reached(chosen_)) return;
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

void RecordsPage::Cancel() {
    if (engine::GameObject* w = warning.Get(); w && w->activeSelf())
        NoReplay();
    else
        Hide();
}

void RecordsPage::Replay() {
    if (Entry* entry = menu.Get()) entry->Replay(numbers_[chosen_].first, numbers_[chosen_].second);
}

void RecordsPage::Register(engine::Registry& registry) {
    registry.Register<RecordsPage>("RecordsPage")
        .Field("rowsText", &RecordsPage::rowsText, "the table of levels, by stage; the chosen row marked >")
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
