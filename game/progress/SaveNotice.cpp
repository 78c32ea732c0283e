/*
 * Polls SaveData every frame and keeps the banner and its reason in step with whether the record
 * still waits for the disk; Show alone touches the widgets.
 */
#include "game/progress/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/ui/Text.h"
#include "game/progress/SaveData.h"

namespace game {

void SaveNotice::Start() {
    shown_ = !SaveData::Failing(scene());
    // Passes the current state: with nothing failing, shown_ is true here and Show(false) hides a
    // banner the scene left active.
    Show(!shown_);
}

void SaveNotice::Update() {
    // One flag looked at per frame; the widgets change only when it does.
    bool failing = SaveData::Failing(scene());
    // The text is compared too, as the reason can change while saving keeps failing.
    if (failing != shown_ || (failing && reasonText && reasonText->text != SaveData::FailureReason(scene())))
        Show(failing);
}

void SaveNotice::Show(bool failing) {
    shown_ = failing;
    if (engine::GameObject* line = banner.Get(); line && line->activeSelf() != failing)
        line->SetActive(failing);
    if (engine::Text* reason = reasonText.Get())
        reason->text = failing ? SaveData::FailureReason(scene()) : "";
}

void SaveNotice::Register(engine::Registry& registry) {
    registry.Register<SaveNotice>("SaveNotice")
        .Field("banner", &SaveNotice::banner, "shown exactly while the save file refuses the game's record")
        .Field("reasonText", &SaveNotice::reasonText, "says why the record cannot be saved");
}

}  // namespace game
