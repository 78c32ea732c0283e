/*
 * Slides a UI element between two anchored positions and then switches itself off. Start resets
 * the clock and puts the element at `from`; Update adds the frame time and works out the position
 * anew from the total.
 */
#include "game/scenes/SlideIn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/ui/RectTransform.h"

namespace game {

void SlideIn::Start() {
    elapsed_ = 0;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->anchoredPosition = from;
}

void SlideIn::Update() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    elapsed_ += scene().time().deltaTime;
    // Clamping holds t at 0 during the delay and at 1 past the end. A length of 0 or less skips
    // the division and jumps to the end at once, delay included.
    float t = seconds > 0 ? std::clamp((elapsed_ - delay) / seconds, 0.0f, 1.0f) : 1.0f;
    // Starts fast and slows down: at half the time, t = 0.5 gives 1 - 0.25 = 0.75 of the way.
    float eased = 1 - (1 - t) * (1 - t);
    rect->anchoredPosition = {from.x + (to.x - from.x) * eased, from.y + (to.y - from.y) * eased};
    // Comes after the position is set, so the element rests exactly at `to`.
    if (t >= 1) SetEnabled(false);
}

void SlideIn::Register(engine::Registry& registry) {
    registry.Register<SlideIn>("SlideIn")
        .Field("from", &SlideIn::from, "anchored position at the start, canvas units")
        .Field("to", &SlideIn::to, "anchored position at the end, canvas units")
        .Field("seconds", &SlideIn::seconds, "length of the slide, s")
        .Field("delay", &SlideIn::delay, "wait before the slide begins, s");
}

}  // namespace game
