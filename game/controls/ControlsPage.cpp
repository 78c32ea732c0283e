#include "game/controls/ControlsPage.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/input/Key.h"
#include "engine/ui/Text.h"
#include "game/controls/ActionKeys.h"

namespace game {

namespace {

template <class Keys>
std::vector<std::string> Names(const Keys& keys) {
    std::vector<std::string> names;
    for (engine::Key key : keys) names.emplace_back(engine::KeyName(key));
    return names;
}

void Write(engine::Text* text, const std::vector<std::string>& names) {
    if (text) text->text = ControlsPage::KeyList(names);
}

}  // namespace

std::string ControlsPage::KeyList(const std::vector<std::string>& names) {
    // Both Shift keys read as one, as a player sees them.
    std::string list;
    bool shift = false;
    for (const std::string& name : names) {
        bool isShift = name == "LeftShift" || name == "RightShift";
        if (isShift && shift) continue;
        shift = shift || isShift;
        if (!list.empty()) list += "  ";
        for (char c : isShift ? std::string("Shift") : name)
            list += char(std::toupper(static_cast<unsigned char>(c)));
    }
    return list;
}

void ControlsPage::Start() {
    // Running is the "Horizontal" axis: the arrows and A and D.
    Write(runKeys.Get(), {"Left", "Right", "A", "D"});
    Write(jumpKeys.Get(), Names(ActionKeys::kJump));
    Write(throwKeys.Get(), Names(ActionKeys::kThrow));
    Write(pauseKeys.Get(), {"Escape"});
}

void ControlsPage::Show() {
    gameObject().SetActive(true);
}

void ControlsPage::Hide() {
    gameObject().SetActive(false);
}

void ControlsPage::Register(engine::Registry& registry) {
    registry.Register<ControlsPage>("ControlsPage")
        .Field("runKeys", &ControlsPage::runKeys, "shows the keys that run")
        .Field("jumpKeys", &ControlsPage::jumpKeys, "shows the keys that jump")
        .Field("throwKeys", &ControlsPage::throwKeys, "shows the keys that throw and sprint")
        .Field("pauseKeys", &ControlsPage::pauseKeys, "shows the keys that pause")
        .Method("Show", &ControlsPage::Show)
        .Method("Hide", &ControlsPage::Hide);
}

}  // namespace game
