#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Engine;
class RectTransform;
enum class Backend;

/// A value between a minimum and a maximum, set by pressing or dragging along the slider.
/// The handle (a child rectangle) sits at the value's place along its parent's rectangle,
/// the slide area; the fill rectangle stretches from the start to it. Pressing on the track
/// moves the handle there; grabbing the handle keeps it under the finger where it was taken.
class Slider final : public Selectable, public DragHandler {
public:
    enum class Direction : int32_t { LeftToRight = 0, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    /// Values are rounded to whole numbers.
    bool wholeNumbers = false;
    /// Told each new value (scene-bound methods take none).
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    /// Sets the value (clamped, rounded when whole) and tells onValueChanged if it changed.
    void SetValue(float value);
    /// Sets the value without telling anybody (loading stored settings).
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the way from minimum to maximum.
    float normalizedValue() const;
    /// Moves the value by `steps` twentieths of its range (at least 1 with whole numbers), as
    /// the arrow keys do on a focused slider; tells onValueChanged on a change.
    void Step(int steps);
    void SetNormalizedValue(float fraction);

    void OnPointerDown(const PointerData& pointer) override;
    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    bool UsesDragThreshold() const override { return false; }
    void ApplyState() override;
    void Awake() override;

private:
    friend void InstallUi(Engine& engine, Backend backend);
    float Clamped(float value) const;
    /// The fraction along the slide area under a screen point, less the grab offset.
    bool FractionAt(Vector2 screen, float& fraction) const;
    void PlaceParts();

    float value_ = 0;
    float grabOffset_ = 0;  // fraction between the pointer and the handle's centre when grabbed
};

}  // namespace engine
