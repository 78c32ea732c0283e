/*
 * Keeps a number within two limits and ties it to a place along a slide area. Pointer events
 * become a fraction in FractionAt, then pass through SetNormalizedValue to SetValue, which limits
 * and stores the value, places the parts and tells the listeners. PlaceParts shows the value by
 * writing anchors only.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

bool Horizontal(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft;
}
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
float& Along(Vector2& v, bool horizontal) {
    return horizontal ? v.x : v.y;
}
float Along(const Vector2& v, bool horizontal) {
    return horizontal ? v.x : v.y;
}

}  // namespace

// The limits may come in either order. NaN becomes the lower one, as it never equals value_ and
// SetValue would see a change each time.
float Slider::Clamped(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::isnan(v) ? lo : math::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    v = Clamped(v);
    if (v == value_) return;
    value_ = v;
    PlaceParts();
    // Comes after the value is stored, so a listener that sets the same value again stops at the
    // comparison above.
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamped(v);
    PlaceParts();
}

// With minValue 10 and maxValue 0, a value of 7.5 gives -2.5 / -10 = 0.25; equal limits give 0
// instead of a division by zero.
float Slider::normalizedValue() const {
    if (math::Approximately(minValue, maxValue)) return 0;
    return math::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::Step(int steps) {
    float step = (maxValue - minValue) / 20.0f;
    // A range of 0 to 5 gives 0.25, which rounds to 0; the floor of 1 keeps the value moving.
    if (wholeNumbers) step = std::max(1.0f, std::round(step));
    SetValue(value_ + step * float(steps));
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * math::Clamp01(fraction));
}

bool Slider::FractionAt(Vector2 screen, float& fraction) const {
    const RectTransform* part = handleRect ? handleRect.Get() : fillRect.Get();
    const Transform* area = part ? part->transform().parent() : nullptr;
    const UiSystem* ui = scene().System<UiSystem>();
    if (!area || !ui) return false;
    auto frame = ui->FrameOf(area->gameObject());
    if (!frame) return false;
    bool horizontal = Horizontal(direction);
    float size = Along(frame->size, horizontal);
    if (size == 0) return false;
    // In an area from -100 with size 200, local 50 gives 0.75, or 0.25 reversed; a grab offset of
    // 0.05 then leaves 0.2.
    float t = (Along(frame->ToLocal(screen), horizontal) - Along(frame->min, horizontal)) / size;
    if (Reversed(direction)) t = 1 - t;
    fraction = math::Clamp01(t - grabOffset_);
    return true;
}

void Slider::OnPointerDown(const PointerData& pointer) {
    Selectable::OnPointerDown(pointer);
    if (!IsInteractable()) return;
    // FractionAt subtracts the offset, so the last grab's must go before measuring. A value of 0.5
    // taken at 0.53 stores 0.03, and a drag to 0.63 then sets 0.6.
    grabOffset_ = 0;
    float fraction;
    if (!FractionAt(pointer.position, fraction)) return;
    auto handle = handleRect ? handleRect->Frame() : std::nullopt;
    if (handle && handle->Contains(pointer.position))
        grabOffset_ = fraction - normalizedValue();  // taken by the handle: it stays under the finger
    else
        SetNormalizedValue(fraction);
}

void Slider::OnBeginDrag(const PointerData& pointer) {
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerData& pointer) {
    float fraction;
    if (IsInteractable() && FractionAt(pointer.position, fraction)) SetNormalizedValue(fraction);
}

// Only the slide axis is written. RightToLeft at 0.25 puts the handle at 0.75 and the fill from
// 0.75 to 1.
void Slider::PlaceParts() {
    bool horizontal = Horizontal(direction);
    float n = normalizedValue();
    if (Reversed(direction)) n = 1 - n;
    if (RectTransform* handle = handleRect.Get()) {
        Along(handle->anchorMin, horizontal) = n;
        Along(handle->anchorMax, horizontal) = n;
    }
    if (RectTransform* fill = fillRect.Get()) {
        Along(fill->anchorMin, horizontal) = Reversed(direction) ? n : 0;
        Along(fill->anchorMax, horizontal) = Reversed(direction) ? 1 : n;
    }
}

void Slider::ApplyState() {
    Selectable::ApplyState();
    // Repeated here so that limits or a direction assigned straight to the fields show without a
    // setter.
    PlaceParts();
}

void Slider::Awake() {
    Selectable::Awake();
    value_ = Clamped(value_);
    PlaceParts();
}

}  // namespace engine
