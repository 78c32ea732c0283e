/*
 * Shows one bound key or pad button on the controls page and passes clicks on to that page. Start
 * registers the slot with the ControlsPage above it and fills the label from the scene's bindings;
 * later calls of Show refresh it.
 */
#include "game/controls/BindingSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/ui/Text.h"
#include "game/controls/BindingsSystem.h"
#include "game/controls/ControlsPage.h"

namespace game {

void BindingSlot::Start() {
    // An unknown action is only reported: the slot still joins the page, and Show leaves its label
    // untouched.
    if (!ActionBindings::FromName(action))
        scene().log().Error("binding slot \"" + gameObject().name() + "\": \"" + action + "\" is no action");
    if (auto* page = gameObject().GetComponentInParent<ControlsPage>()) page->Add(*this);
    Show(BindingsSystem::Of(scene()), false);
}

void BindingSlot::Choose() {
    if (auto* page = gameObject().GetComponentInParent<ControlsPage>()) page->Capture(*this);
}

void BindingSlot::Show(const ActionBindings& bindings, bool waiting) {
    engine::Text* text = label.Get();
    auto a = ActionBindings::FromName(action);
    if (!text || !a) return;
    const Binding& b = bindings.of(*a);
    // Slot 0 is the pad button and slots 1 to 4 map to key indices 0 to 3; a number outside that
    // range shows "-", like an unbound place.
    engine::Key key = slot == 0                                ? b.pad
                      : slot >= 1 && slot <= Binding::kMaxKeys ? b.keys[size_t(slot - 1)]
                                                               : engine::Key::None;
    std::string shown = waiting ? "?" : key == engine::Key::None ? "-" : ActionBindings::Label(key);
    if (text->text != shown) text->text = std::move(shown);
}

void BindingSlot::Register(engine::Registry& registry) {
    registry.Register<BindingSlot>("BindingSlot")
        .Field("action", &BindingSlot::action, "the action bound here: left, right, jump, throw or pause")
        .Field("slot", &BindingSlot::slot, "1 to 4: one of the action's keys; 0: its pad button")
        .Field("label", &BindingSlot::label, "names the key or button bound here")
        .Method("Choose", &BindingSlot::Choose);
}

}  // namespace game
