/*
 * Keeps a widget's interaction state and shows it on its target graphic. Pointer handlers count
 * the pointers pressing and hovering and ask the UI system for the selection; state() reduces
 * these to one value, and ApplyState passes it to Show, which sets a tint or an override sprite.
 * Enabling and disabling add the widget to the UI system and remove it. The codecs at the end read
 * and write the colours and pictures used for the states.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// The order of the tests is the priority: disabled beats everything, and pressed beats selected,
// which beats highlighted. A press whose pointer has slid off the widget no longer counts as
// Pressed and usually shows as Selected, because the press selected it.
Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressing_ > 0 && hovering_ > 0) return State::Pressed;
    const UiSystem* ui = scene().System<UiSystem>();
    if (ui && ui->selected() == &gameObject()) return State::Selected;
    if (hovering_ > 0) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    Show(state());
}

void Selectable::Show(State s) {
    Graphic* target = targetGraphic.Get();
    // Without a target or a transition the graphic keeps whatever tint and sprite it has.
    if (!target || transition == Transition::None) return;
    if (transition == Transition::ColorTint) {
        switch (s) {
            case State::Normal:
                target->tint = colors.normalColor;
                break;
            case State::Highlighted:
                target->tint = colors.highlightedColor;
                break;
            case State::Pressed:
                target->tint = colors.pressedColor;
                break;
            case State::Selected:
                target->tint = colors.selectedColor;
                break;
            case State::Disabled:
                target->tint = colors.disabledColor;
                break;
        }
    } else if (auto* image = dynamic_cast<Image*>(target)) {
        switch (s) {
            case State::Normal:
                image->overrideSprite = nullptr;
                break;
            case State::Highlighted:
                image->overrideSprite = spriteState.highlightedSprite;
                break;
            case State::Pressed:
                image->overrideSprite = spriteState.pressedSprite;
                break;
            case State::Selected:
                image->overrideSprite = spriteState.selectedSprite;
                break;
            case State::Disabled:
                image->overrideSprite = spriteState.disabledSprite;
                break;
        }
    }
}

void Selectable::OnPointerDown(const PointerData&) {
    // Counted even when the widget is not interactable, so the matching release balances it; only
    // the selection depends on being interactable.
    ++pressing_;
    if (UiSystem* ui = scene().System<UiSystem>(); ui && IsInteractable()) ui->SetSelected(&gameObject());
}

void Selectable::OnPointerUp(const PointerData&) {
    // Stops at zero because OnDisable may have cleared the count during a press. If a widget is
    // hidden and shown again before the release, a count of -1 would make the next press reach
    // only 0 and not show as Pressed.
    pressing_ = std::max(0, pressing_ - 1);
}
void Selectable::OnPointerEnter(const PointerData&) {
    // A count rather than a flag: when two fingers are over the widget and one leaves, it is still
    // hovered.
    ++hovering_;
}
void Selectable::OnPointerExit(const PointerData&) {
    hovering_ = std::max(0, hovering_ - 1);
}

void Selectable::Awake() {
    // A target set beforehand is kept. If the object has no graphic of its own either, the target
    // stays null and Show does nothing.
    if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject().GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    if (UiSystem* ui = scene().System<UiSystem>()) ui->Add(*this);
}

void Selectable::OnDisable() {
    // A hidden widget forgets its pointers: it comes back unpressed, and a switched-off one
    // looks as it normally does.
    pressing_ = hovering_ = 0;
    if (UiSystem* ui = scene().System<UiSystem>()) ui->Remove(*this);
    // Given Normal directly rather than through ApplyState, since state() could answer Disabled or
    // Selected here.
    Show(State::Normal);
}

bool FieldCodec<Selectable::SpriteState>::Parse(const nlohmann::json& j, LoadContext& ctx, Parsed& out,
                                                std::string& error) {
    if (!j.is_object()) {
        error = "expected an object of state pictures";
        return false;
    }
    // Slots and names are matched by position, so both lists must keep the same order:
    // "pressedSprite" is found at index 1 and fills slot 1.
    const Sprite* Selectable::SpriteState::*slots[] = {
        &Selectable::SpriteState::highlightedSprite, &Selectable::SpriteState::pressedSprite,
        &Selectable::SpriteState::selectedSprite, &Selectable::SpriteState::disabledSprite};
    const char* names[] = {"highlightedSprite", "pressedSprite", "selectedSprite", "disabledSprite"};
    for (auto& [key, value] : j.items()) {
        // Captured by name: clang 14 (the fuzzing build) cannot capture a structured binding.
        auto at = std::find_if(std::begin(names), std::end(names),
                               [&key = key](const char* n) { return key == n; });
        // An unknown key fails the whole parse, so a misspelt name is reported instead of being
        // ignored.
        if (at == std::end(names)) {
            error = "unknown state picture \"" + key + "\"";
            return false;
        }
        // Writes straight into the result, so slots read before a failing key stay changed. Keys
        // that are absent leave their slots as they were, and an empty object succeeds.
        if (!FieldCodec<const Sprite*>::Parse(value, ctx, out.*slots[at - std::begin(names)], error)) {
            error = key + ": " + error;
            return false;
        }
    }
    return true;
}

bool FieldCodec<Selectable::ColorBlock>::Parse(const nlohmann::json& j, LoadContext& ctx, Parsed& out,
                                               std::string& error) {
    if (!j.is_object()) {
        error = "expected an object of state colours";
        return false;
    }
    // Works like the picture parser above, with five colour slots; a new colour needs an entry at
    // the same position in both lists and a line in Write.
    Color Selectable::ColorBlock::*slots[] = {
        &Selectable::ColorBlock::normalColor, &Selectable::ColorBlock::highlightedColor,
        &Selectable::ColorBlock::pressedColor, &Selectable::ColorBlock::selectedColor,
        &Selectable::ColorBlock::disabledColor};
    const char* names[] = {"normalColor", "highlightedColor", "pressedColor", "selectedColor",
                           "disabledColor"};
    for (auto& [key, value] : j.items()) {
        // Captured by name: clang 14 (the fuzzing build) cannot capture a structured binding.
        auto at = std::find_if(std::begin(names), std::end(names),
                               [&key = key](const char* n) { return key == n; });
        if (at == std::end(names)) {
            error = "unknown state colour \"" + key + "\"";
            return false;
        }
        if (!FieldCodec<Color>::Parse(value, ctx, out.*slots[at - std::begin(names)], error)) {
            // Puts the key in front of the inner message, so the error tells which colour was
            // wrong.
            error = key + ": " + error;
            return false;
        }
    }
    return true;
}

nlohmann::json FieldCodec<Selectable::SpriteState>::Write(const Selectable::SpriteState& value,
                                                          const LayerTable& layers) {
    using Pictures = FieldCodec<const Sprite*>;
    // These keys must match the names in Parse exactly, because Parse rejects any other. Every
    // slot is written, including those without a picture.
    return {{"highlightedSprite", Pictures::Write(value.highlightedSprite, layers)},
            {"pressedSprite", Pictures::Write(value.pressedSprite, layers)},
            {"selectedSprite", Pictures::Write(value.selectedSprite, layers)},
            {"disabledSprite", Pictures::Write(value.disabledSprite, layers)}};
}

nlohmann::json FieldCodec<Selectable::ColorBlock>::Write(const Selectable::ColorBlock& value,
                                                         const LayerTable& layers) {
    using Colors = FieldCodec<Color>;
    return {{"normalColor", Colors::Write(value.normalColor, layers)},
            {"highlightedColor", Colors::Write(value.highlightedColor, layers)},
            {"pressedColor", Colors::Write(value.pressedColor, layers)},
            {"selectedColor", Colors::Write(value.selectedColor, layers)},
            {"disabledColor", Colors::Write(value.disabledColor, layers)}};
}

}  // namespace engine
