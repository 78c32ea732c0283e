/*
 * Answers questions about a widget's place by asking the scene's UI system for its current frame,
 * and falls back to the stored fields when there is none.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"

namespace engine {

std::optional<RectFrame> RectTransform::Frame() const {
    const UiSystem* ui = scene().System<UiSystem>();
    return ui ? ui->FrameOf(gameObject()) : std::nullopt;
}

Vector2 RectTransform::Size() const {
    auto frame = Frame();
    return frame ? frame->size : sizeDelta;
}

Vector2 RectTransform::ScreenPosition() const {
    auto frame = Frame();
    return frame ? frame->origin : anchoredPosition;
}

void RectTransform::SetScreenPosition(Vector2 screen) {
    auto frame = Frame();
    if (!frame) return;
    // The pivot moves with anchoredPosition one parent unit per unit.
    const UiSystem* ui = scene().System<UiSystem>();
    auto parent = ui->ParentFrameOf(gameObject());
    if (!parent) return;
    // Both points go through the parent's frame, so the difference is in its units: 30 pixels at
    // scale 2 add 15.
    Vector2 now = parent->ToLocal(frame->origin), wanted = parent->ToLocal(screen);
    anchoredPosition += wanted - now;
}

}  // namespace engine
