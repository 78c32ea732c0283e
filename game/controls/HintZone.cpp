/*
 * Hands a zone's words to the shared hint line when the object tagged "Player" enters the trigger,
 * and takes them back when it leaves. The words go through InputHint::SetWords, which picks the
 * text for the input in use, so the zone itself keeps no state about what shows.
 */
#include "game/controls/HintZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/controls/InputHint.h"

namespace game {

void HintZone::Start() {
    // A hint set in the scene data wins; the search by name is only the fallback.
    if (!hint) hint = scene().Find("LevelHint");
    if (!hint || !hint.Get()->GetComponent<InputHint>())
        scene().log().Error("hint zone \"" + gameObject().name() +
                            "\" finds no \"LevelHint\" with an InputHint to show");
}

void HintZone::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) Show(true);
}

void HintZone::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) Show(false);
}

// Without a hint line, or without an InputHint on it, this does nothing. Overlapping zones are
// told apart by keysText alone, so they need different ones: if the hero enters B before leaving
// A, B's words replace A's, and A's exit then finds B's keysText and clears nothing.
void HintZone::Show(bool shown) {
    engine::GameObject* line = hint.Get();
    InputHint* words = line ? line->GetComponent<InputHint>() : nullptr;
    if (!words) return;
    if (shown)
        words->SetWords(keysText, padText, touchText, action);
    else if (words->keysText == keysText)
        // Only the zone whose words show clears them: the next zone may already have taken over.
        words->SetWords("", "", "", "");
}

void HintZone::Register(engine::Registry& registry) {
    registry.Register<HintZone>("HintZone")
        .Field("keysText", &HintZone::keysText,
               "the hint while a keyboard is used; {key} names the action's key")
        .Field("padText", &HintZone::padText,
               "the hint while a pad is used; {pad} names the action's pad button")
        .Field("touchText", &HintZone::touchText, "the hint while the touch screen is used")
        .Field("action", &HintZone::action,
               "the action whose key and pad button {key} and {pad} name: left, right, jump, throw or pause")
        .Field("hint", &HintZone::hint,
               "the HUD's hint line shown while the hero is inside; empty: \"LevelHint\"");
}

}  // namespace game
