#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(const PointerData& pointer) {
    Selectable::OnPointerDown(pointer);
    if (!IsInteractable()) return;
    ++acceptedPresses_;
    onPress.Invoke();
}

void Button::OnPointerUp(const PointerData& pointer) {
    Selectable::OnPointerUp(pointer);
    if (acceptedPresses_ == 0) return;
    --acceptedPresses_;
    onRelease.Invoke();
}

void Button::OnPointerClick(const PointerData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnSubmit() {
    // A handler may hide the button (or switch the scene's panels): each step asks again.
    if (!IsInteractable()) return;
    onPress.Invoke();
    if (!IsInteractable()) return;
    onRelease.Invoke();
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnDisable() {
    acceptedPresses_ = 0;
    Selectable::OnDisable();
}

}  // namespace engine
