/*
 * Keeps a Text in step with the input in use and the player's bindings. Update works out the mode
 * and the key on each call and passes them to Refresh only when one differs from what was last
 * shown, so a key rebound during play appears without any notice from the bindings.
 */
#include "game/controls/InputHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/ui/Text.h"
#include "game/controls/BindingsSystem.h"
#include "game/controls/ControllerManager.h"

namespace game {

namespace {

// The values start at 0, so -1 in mode_ matches none of them and forces a rebuild.
enum Mode { kTouch, kPad, kKeys };

void ReplaceAll(std::string& text, const std::string& mark, const std::string& with) {
    // The search goes on behind the inserted text, so a label that contained the mark could not
    // loop forever: with the mark at 6 and a label of 5 characters, it resumes at 11.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

}  // namespace

void InputHint::Start() {
    mode_ = -1;
    Update();
}

void InputHint::SetWords(std::string keys, std::string pad, std::string touch, std::string forAction) {
    keysText = std::move(keys);
    padText = std::move(pad);
    touchText = std::move(touch);
    action = std::move(forAction);
    // The mode and key may be the same as before although the words are new, so the reset is what
    // makes Update rebuild the text.
    mode_ = -1;
    Update();
}

void InputHint::Update() {
    // Touch is decided first: padInUse counts only while keysInUse is set.
    int mode = !ControllerManager::keysInUse ? kTouch : ControllerManager::padInUse ? kPad : kKeys;
    engine::Key key = engine::Key::None;
    if (auto a = ActionBindings::FromName(action); a && mode != kTouch) {
        const Binding& b = BindingsSystem::Of(scene()).of(*a);
        if (mode == kPad) {
            key = b.pad;
        } else {
            // The first place may be empty, so the first key actually set is taken; with none set,
            // key stays None.
            for (engine::Key k : b.keys)
                if (k != engine::Key::None) {
                    key = k;
                    break;
                }
        }
    }
    if (mode != mode_ || key != key_) Refresh(mode, key);
}

void InputHint::Refresh(int mode, engine::Key key) {
    mode_ = mode;
    key_ = key;
    std::string wanted = mode == kTouch ? touchText : mode == kPad ? padText : keysText;
    // Only the mark of the current mode is filled in; a "{pad}" written in keysText would show as
    // it stands.
    ReplaceAll(wanted, mode == kPad ? "{pad}" : "{key}", ActionBindings::Label(key));
    if (auto* text = gameObject().GetComponent<engine::Text>(); text && text->text != wanted)
        text->text = std::move(wanted);
}

void InputHint::Register(engine::Registry& registry) {
    registry.Register<InputHint>("InputHint")
        .Field("keysText", &InputHint::keysText,
               "the hint while a keyboard is used; {key} names the action's key")
        .Field("padText", &InputHint::padText,
               "the hint while a pad is used; {pad} names the action's pad button")
        .Field("touchText", &InputHint::touchText, "the hint while the touch screen is used")
        .Field("action", &InputHint::action,
               "the action whose key and button the hint names: left, right, jump, throw or pause");
}

}  // namespace game
