/*
 * Drives RecordBook from the scene's own callbacks. Start begins or resumes the attempt, Update
 * ends it on a death and ticks it, and LateUpdate records the hero for the ghost. The tick must
 * come before the recording, because RecordGhostFrame takes a frame only when the ghost has fewer
 * frames than the attempt has ticks.
 */
#include "game/records/LevelTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerController.h"
#include "game/progress/SaveData.h"
#include "game/progress/SettingsKeys.h"
#include "game/records/RecordBook.h"

namespace game {

void LevelTimer::Start() {
    RecordBook& book = RecordBook::Of(scene());
    bonusStage_ = scene().name() == "BonusStage";
    ended_ = false;
    if (bonusStage_) {
        book.BeginBonusStage();
    } else {
        std::optional<GameData> record = SaveData::LoadGame(scene());
        // The map's fruit are those standing when the level begins; none from eggs yet.
        book.BeginLevel(scene().name(), record ? record->checkPoint : 0, record ? record->score : 0,
                        int32_t(scene().CountWithTag("Fruit")));
    }
    if (engine::GameObject* hero = scene().FindWithTag("Player"))
        hero_ = hero->GetComponent<engine::SpriteRenderer>();
    shown_ = scene().settings().GetInt(keys::hideTimer) != 1;
    // Forced, because with the timer hidden the new text is empty, just like the initial `text_`,
    // and the widget would otherwise keep whatever the scene put in it.
    Show(true);
}

void LevelTimer::Update() {
    RecordBook& book = RecordBook::Of(scene());
    // Ending comes before the tick, so the frame in which the death is seen adds nothing to the
    // attempt. `ended_` keeps this to one call per scene start.
    if (PlayerController::isDead && !ended_) {
        book.EndAttempt();
        ended_ = true;
    }
    book.Tick(scene().time().deltaTime);
    Show();
}

void LevelTimer::LateUpdate() {
    if (engine::SpriteRenderer* hero = hero_.Get()) {
        bool drawn = hero->enabled() && hero->gameObject().activeInHierarchy();
        // A hero who is not drawn is still recorded, with no sprite, so the ghost's frame numbers
        // keep matching the ticks.
        RecordBook::Of(scene()).RecordGhostFrame(hero->transform().position().xy(),
                                                 drawn ? hero->sprite : nullptr, hero->flipX, bonusStage_);
    }
}

void LevelTimer::Show(bool always) {
    engine::Text* text = timeText.Get();
    if (!text) return;
    std::string shown = shown_ ? FormatTime(RecordBook::Of(scene()).attempt().time) : std::string();
    if (shown == text_ && !always) return;
    text_ = shown;
    text->text = shown;
}

void LevelTimer::Register(engine::Registry& registry) {
    registry.Register<LevelTimer>("LevelTimer")
        .Field("timeText", &LevelTimer::timeText,
               "shows the attempt's game time; empty while the setting hideTimer is 1");
}

}  // namespace game
