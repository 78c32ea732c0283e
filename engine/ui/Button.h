#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A push button. Press and release follow each pointer that holds it (touch controls
/// bind them: pressing "right" moves, letting go stops), and a click is a press and a
/// release over the button. Each press gets its release, even when the pointer has left
/// the button, when the touch is cancelled, or when the button stopped being interactable
/// meanwhile; a hidden button gets nothing.
class Button final : public Selectable {
public:
    /// A pointer pressed and let go over the button.
    UiEvent<> onClick;
    /// A pointer went down on the button.
    UiEvent<> onPress;
    /// A pointer that pressed the button let go or was cancelled.
    UiEvent<> onRelease;

    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;
    void OnPointerClick(const PointerData& pointer) override;
    void OnDisable() override;
    /// The focused button pressed from the keyboard or pad: a press, a release and a click,
    /// as a tap gives.
    void OnSubmit() override;

private:
    int acceptedPresses_ = 0;  // presses whose release is still owed
};

}  // namespace engine
