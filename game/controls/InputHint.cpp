#include "game/controls/InputHint.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/ui/Text.h"
#include "game/controls/ControllerManager.h"

namespace game {

void InputHint::Update() {
    const std::string& wanted = !ControllerManager::keysInUse ? touchText
                                : ControllerManager::padInUse ? padText
                                                              : keysText;
    if (auto* text = gameObject().GetComponent<engine::Text>(); text && text->text != wanted)
        text->text = wanted;
}

void InputHint::Register(engine::Registry& registry) {
    registry.Register<InputHint>("InputHint")
        .Field("keysText", &InputHint::keysText, "the hint while a keyboard is used")
        .Field("padText", &InputHint::padText, "the hint while a pad is used")
        .Field("touchText", &InputHint::touchText, "the hint while the touch screen is used");
}

}  // namespace game
