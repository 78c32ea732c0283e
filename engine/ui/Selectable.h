#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;
struct Sprite;

/// A widget the player works with a pointer (the base of Button and Slider). It shows its
/// state on its target graphic (by default the graphic on its own object): normal,
/// highlighted (a mouse over it), pressed, selected (the last one pressed) or disabled (not
/// interactable), as a colour tint or as a picture per state.
class Selectable : public Component, public PointerHandler {
public:
    enum class Transition : int32_t { None = 0, ColorTint = 1, SpriteSwap = 2 };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    /// The pictures of the states other than normal (normal is the target image's own
    /// sprite); an empty one shows the normal picture.
    struct SpriteState {
        const Sprite* highlightedSprite = nullptr;
        const Sprite* pressedSprite = nullptr;
        const Sprite* selectedSprite = nullptr;
        const Sprite* disabledSprite = nullptr;
    };
    /// The tint of each state, laid over the target graphic's colour.
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    /// False: the widget ignores pointers and shows its disabled state.
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    /// Null: the first graphic on the widget's own object, taken when it wakes.
    Ref<Graphic> targetGraphic;
    SpriteState spriteState;
    ColorBlock colors;

    /// Interactable, switched on and on an active object.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    State state() const;
    /// Shows the current state on the target graphic; the canvas calls it every frame
    /// before drawing (a slider also places its handle here).
    virtual void ApplyState();
    /// Return, Space or the pad's A while the widget has the keyboard focus.
    virtual void OnSubmit() {}

    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;
    void OnPointerEnter(const PointerData& pointer) override;
    void OnPointerExit(const PointerData& pointer) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Puts the look of state `s` on the target graphic.
    void Show(State s);
    /// Pointers holding this widget down, and pointers over it.
    int pressing_ = 0;
    int hovering_ = 0;
};

/// Scene files write the state pictures as an object of sprite names:
/// {"pressedSprite": "ui/buttonDown", "disabledSprite": null}.
template <>
struct FieldCodec<Selectable::SpriteState> {
    using Parsed = Selectable::SpriteState;
    static constexpr bool kDeferred = false;
    static const char* TypeName() { return "state pictures"; }
    static bool Parse(const nlohmann::json& j, LoadContext& ctx, Parsed& out, std::string& error);
    static void Resolve(const Parsed& p, const ResolveContext&, Selectable::SpriteState& out) { out = p; }
    static nlohmann::json Write(const Selectable::SpriteState& value, const LayerTable& layers);
};

/// Scene files write the state tints as an object of colours: {"pressedColor": [0.7, 0.7, 0.7]}.
template <>
struct FieldCodec<Selectable::ColorBlock> {
    using Parsed = Selectable::ColorBlock;
    static constexpr bool kDeferred = false;
    static const char* TypeName() { return "state colours"; }
    static bool Parse(const nlohmann::json& j, LoadContext& ctx, Parsed& out, std::string& error);
    static void Resolve(const Parsed& p, const ResolveContext&, Selectable::ColorBlock& out) { out = p; }
    static nlohmann::json Write(const Selectable::ColorBlock& value, const LayerTable& layers);
};

}  // namespace engine
