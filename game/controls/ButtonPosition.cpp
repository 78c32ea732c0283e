/*
 * Places, sizes and fades a touch button from the stored settings, then has the row's touch reach
 * measured. Start does the first part for each button on its own; LateUpdate does the second once
 * per start, when the neighbours stand in their final places, because the reach depends on the
 * gaps between them.
 */
#include "game/controls/ButtonPosition.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/TouchLayout.h"
#include "game/progress/SettingsKeys.h"

namespace game {

namespace {

struct Role {
    const char* xKey;
    const char* yKey;
    engine::Vector2 defaultPosition;
};

}  // namespace

float ButtonPosition::StoredOpacity(const engine::Settings& settings) {
    std::string text = settings.GetString(keys::sliderValue);
    float value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number: "45x" stops before `end` and gives the default, while "150"
    // parses and is held to 100.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Empty (never saved, or reset) and anything a hand-edited file made unreadable both
    // mean the default: a level must never start with buttons the player cannot see.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return float(keys::kDefaultButtonOpacity);
    return std::clamp(value, 0.0f, 100.0f);
}

void ButtonPosition::Start() {
    rectTransform = gameObject().GetComponent<engine::RectTransform>();
    image = gameObject().GetComponent<engine::Image>();
    const engine::Settings& settings = scene().settings();

    const Role* role = nullptr;
    static constexpr Role kJump{keys::jumpPosX, keys::jumpPosY, kJumpDefault};
    static constexpr Role kShoot{keys::shootPosX, keys::shootPosY, kShootDefault};
    static constexpr Role kRight{keys::dirRightX, keys::dirRightY, kRightDefault};
    static constexpr Role kLeft{keys::dirLeftX, keys::dirLeftY, kLeftDefault};
    // The first flag set decides; with none set, the button keeps the place and size the scene
    // gave it and takes only the opacity.
    if (jumpButton)
        role = &kJump;
    else if (shootButton)
        role = &kShoot;
    else if (dirRight)
        role = &kRight;
    else if (dirLeft)
        role = &kLeft;

    if (role && rectTransform) {
        rectTransform->anchoredPosition =
            settings.GetInt(keys::buttonDefault) != 0
                ? engine::Vector2{settings.GetFloat(role->xKey), settings.GetFloat(role->yKey)}
                : role->defaultPosition;
    }
    if (image) image->color.a = StoredOpacity(settings) / 100.0f;
    if (role && rectTransform) {
        // Mirroring follows the placing above, since it works on the position just set.
        if (TouchLayout::LeftHanded(settings)) TouchLayout::Mirror(*rectTransform);
        // The percentage scales the size given in the scene: 150 makes it one and a half times as
        // large.
        rectTransform->sizeDelta *= float(TouchLayout::SizePercent(settings)) / 100.0f;
    }
    reachGiven_ = false;
}

// Once every button of the row has started (and stands where it will stay): the reach.
void ButtonPosition::LateUpdate() {
    // The flag is set before measuring, so later frames return at once; Start clears it again.
    if (reachGiven_) return;
    reachGiven_ = true;
    std::vector<ButtonPosition*> row;
    if (engine::Transform* parent = transform().parent())
        for (engine::Transform* child : parent->children())
            if (auto* b = child->gameObject().GetComponent<ButtonPosition>()) row.push_back(b);
    // The first of the row measures them all, against each other.
    if (row.empty() || row.front() == this) TouchLayout::GiveReach(row.empty() ? std::vector{this} : row);
}

void ButtonPosition::Register(engine::Registry& registry) {
    registry.Register<ButtonPosition>("ButtonPosition")
        .Field("jumpButton", &ButtonPosition::jumpButton, "this is the jump button")
        .Field("shootButton", &ButtonPosition::shootButton, "this is the shoot button")
        .Field("dirRight", &ButtonPosition::dirRight, "this is the right button")
        .Field("dirLeft", &ButtonPosition::dirLeft, "this is the left button")
        .Field("reach", &ButtonPosition::reach, "canvas units past the picture that still press the button");
}

}  // namespace game
