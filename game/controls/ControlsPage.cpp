/*
 * Lets the player rebind a control: Capture marks one place as waiting, Update takes the next
 * press for it, and the changed bindings go to BindingsSystem as a whole. While a place waits, the
 * scene's menu navigation is suspended, so the press being captured does not also work the menu;
 * EndCapture lifts that again. Refresh redraws the places from the stored bindings, so it has to
 * run after they change. Places join through Add and are held by reference, and those that are
 * gone are dropped at the next Refresh.
 */
#include "game/controls/ControlsPage.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/controls/BindingSlot.h"
#include "game/controls/BindingsSystem.h"

namespace game {

using engine::Key;

namespace {

// The cast matters: std::toupper is undefined for negative values, which a plain char may hold.
std::string Upper(std::string_view text) {
    std::string out;
    for (char c : text) out += char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Replaces the first occurrence only; a text without the mark comes back unchanged.
std::string Fill(std::string text, const std::string& mark, const std::string& with) {
    if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), with);
    return text;
}

void SuspendMenus(engine::Scene& scene, bool suspended) {
    if (auto* ui = scene.System<engine::UiSystem>()) ui->navigator().suspended = suspended;
}

// The first key of the kind wanted that went down this frame (None: none did).
Key FirstPressed(const engine::Input& input, bool pad) {
    // If two keys go down in the same frame, the one with the lower number wins.
    for (int k = 1; k < engine::kKeyCount; ++k)
        if (engine::IsGamepadButton(Key(k)) == pad && input.GetKeyDown(Key(k))) return Key(k);
    return Key::None;
}

}  // namespace

void ControlsPage::Start() {
    Say(chooseText);
}

void ControlsPage::Show() {
    gameObject().SetActive(true);
    Refresh();
}

void ControlsPage::Hide() {
    EndCapture();
    gameObject().SetActive(false);
}

// Needed because the pause screen closes the page with SetActive(false) and not through Hide; the
// menus would otherwise stay suspended. After Hide it does nothing, as the capture has already
// ended.
void ControlsPage::OnDisable() {
    EndCapture();
}

void ControlsPage::Add(BindingSlot& slot) {
    // A place that announces itself twice is kept once.
    for (const engine::Ref<BindingSlot>& s : slots_)
        if (s.Get() == &slot) return;
    slots_.emplace_back(&slot);
}

bool ControlsPage::capturing() const {
    return capture_.Get() != nullptr;
}

void ControlsPage::Capture(BindingSlot& slot) {
    auto action = ActionBindings::FromName(slot.action);
    if (!action) return;
    // Choosing another place while one waits simply moves the wait; the menus stay suspended.
    capture_ = &slot;
    // The press that chose the place (Return, the pad's A) is not its new key.
    captureFrame_ = scene().time().frameCount;
    SuspendMenus(scene(), true);
    Say(Fill(slot.slot == 0 ? waitPadText : waitKeyText, "{action}", Upper(ActionBindings::Name(*action))));
    Refresh();
}

void ControlsPage::EndCapture() {
    if (!capture_.Get()) return;
    capture_ = nullptr;
    SuspendMenus(scene(), false);
    Refresh();
}

void ControlsPage::Update() {
    BindingSlot* slot = capture_.Get();
    auto* input = scene().System<engine::Input>();
    if (!slot || !input || scene().time().frameCount == captureFrame_) return;
    // Pointer presses are looked at before keys, so a click in the same frame as a key press
    // cancels the capture.
    for (const engine::PointerChange& c : input->pointerChanges())
        if (c.type == engine::PointerChange::Type::Down) {
            Say(chooseText);
            EndCapture();  // a click elsewhere: the place keeps its key
            return;
        }
    // Slot 0 is the pad button and higher slots are keys, counted from 0 in the binding: slot 2 is
    // key index 1.
    const bool padPlace = slot->slot == 0;
    Key key = FirstPressed(*input, padPlace);
    // Backspace is read apart from the wanted kind, so it empties a pad place too instead of
    // counting as the other kind of input.
    bool empty = input->GetKeyDown(Key::Backspace);
    if (key == Key::None && !empty) {
        if (FirstPressed(*input, !padPlace) != Key::None) {  // the other kind of input: leave it
            Say(chooseText);
            EndCapture();
        }
        return;
    }
    // On a key place FirstPressed may have returned Backspace itself; it is turned into None here,
    // so Backspace can't be bound.
    if (empty) key = Key::None;
    auto action = ActionBindings::FromName(slot->action);
    auto* system = scene().System<BindingsSystem>();
    if (!action || !system) {
        EndCapture();
        return;
    }
    ActionBindings bindings = system->bindings();
    auto gave = padPlace ? bindings.BindPad(*action, key) : bindings.BindKey(*action, slot->slot - 1, key);
    system->Set(bindings);
    // A key that moved between two places of the same action gets the plain status, since no other
    // action changed.
    if (gave && *gave != *action)
        Say(Fill(Fill(swapText, "{key}", ActionBindings::Label(key)), "{action}",
                 Upper(ActionBindings::Name(*gave))));
    else
        Say(chooseText);
    // Comes after Set, so the redraw inside it already shows the new key.
    EndCapture();
}

void ControlsPage::Defaults() {
    EndCapture();
    if (auto* system = scene().System<BindingsSystem>()) system->Set(ActionBindings::Defaults());
    Say(defaultsText);
    // EndCapture redraws only if a place was waiting, and does so before the defaults are set, so
    // the page is redrawn here.
    Refresh();
}

void ControlsPage::Refresh() {
    const ActionBindings& bindings = BindingsSystem::Of(scene());
    BindingSlot* waiting = capture_.Get();
    // References that are gone must leave the list first, because the loop below calls through
    // each one unchecked.
    slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const auto& s) { return !s.Get(); }),
                 slots_.end());
    for (const engine::Ref<BindingSlot>& s : slots_) s->Show(bindings, s.Get() == waiting);
}

void ControlsPage::Say(const std::string& text) {
    if (engine::Text* t = status.Get(); t && t->text != text) t->text = text;
}

void ControlsPage::Register(engine::Registry& registry) {
    registry.Register<ControlsPage>("ControlsPage")
        .Field("status", &ControlsPage::status, "the line that says what to do and what moved")
        .Field("chooseText", &ControlsPage::chooseText, "the status while nothing is awaited")
        .Field("waitKeyText", &ControlsPage::waitKeyText, "the status while a key is awaited; {action}")
        .Field("waitPadText", &ControlsPage::waitPadText,
               "the status while a pad button is awaited; {action}")
        .Field("swapText", &ControlsPage::swapText, "the status after a key moved; {key}, {action}")
        .Field("defaultsText", &ControlsPage::defaultsText, "the status after the defaults came back")
        .Method("Show", &ControlsPage::Show)
        .Method("Hide", &ControlsPage::Hide)
        .Method("Defaults", &ControlsPage::Defaults);
}

}  // namespace game
