/*
 * Shows or hides one segment of the vitality meter by comparing the number in its object's name
 * with the player's current count each frame.
 */
#include "game/controls/VitalityBar.h"

#include <charconv>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/ui/Image.h"
#include "game/player/PlayerController.h"

namespace game {

void VitalityBar::Start() {
    image = gameObject().GetComponent<engine::Image>();
    const std::string& name = gameObject().name();
    int32_t n = 0;
    auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    // from_chars stops at the first character that does not fit, so "2b" yields 2 without an
    // error; comparing ptr with the end of the name rejects it.
    if (name.empty() || ec != std::errc() || ptr != name.data() + name.size()) {
        scene().log().Error(
            "vitality segment \"" + name +
            "\": the object's name must be the segment's number (1, 2, ...); it stays hidden");
        number_ = INT32_MAX;
    } else {
        number_ = n;
    }
    if (!image) scene().log().Error("vitality segment \"" + name + "\" has no Image to show");
}

void VitalityBar::Update() {
    // With a vitalityCount of 2, segments 1 and 2 are drawn and segment 3 is not.
    if (engine::Image* picture = image.Get())
        picture->SetEnabled(number_ != INT32_MAX && PlayerController::vitalityCount >= number_);
}

void VitalityBar::Register(engine::Registry& registry) {
    registry.Register<VitalityBar>("VitalityBar");
}

}  // namespace game
