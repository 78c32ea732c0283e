/*
 * Fills the card from the saved record, decides once where it leads, and hands over to a chain of
 * routines. LoadLevel waits, asks for the target and, if the card is still there a frame later,
 * starts ShowRefusal, which shows the engine's last refusal and then goes to the title. target_
 * carries the decision from Start to the routines, so it must be set before LoadLevel starts.
 */
#include "game/scenes/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "game/progress/SaveData.h"
#include "game/scenes/MenuText.h"
#include "game/scenes/SceneFade.h"

namespace game {

namespace {
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->text = std::move(value);
}
void SetActive(const engine::ObjectRef& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

// Menus run at full speed whatever the level before chose; Awake comes before the card's
// first frame, so not even that frame is slowed.
void SceneLoader::Awake() {
    scene().time().timeScale = 1;
}

void SceneLoader::Start() {
    // Without a loadable record the card shows the values of a default GameData.
    GameData record = SaveData::LoadGame(scene()).value_or(GameData{});
    SetText(stageText, std::to_string(record.stageNo));
    SetText(levelText, std::to_string(record.levelNo));
    SetText(lifeTextUp, std::to_string(record.lifeCount));
    // Widened before the addition, so that the largest 32-bit count does not overflow; 3 lives
    // show here as 4.
    SetText(lifeTextDown, std::to_string(int64_t(record.lifeCount) + 1));
    SetText(scoreText, ScoreText(record.score));

    // Fixed now: a change of the record during the wait does not change where the card leads.
    std::string level = std::to_string(record.stageNo) + "-" + std::to_string(record.levelNo);
    // Stage 1 and level 3 give the scene name "1-3", the same form the records page lists.
    bool exists = scene().engine().HasScene(level);
    target_ = exists ? level : kTitleScene;
    SetActive(comingSoon, !exists);
    SetActive(levelInfo, exists);
    if (!exists) scene().log().Info("level \"" + level + "\" is coming soon; back to the title");
    StartRoutine("LoadLevel", LoadLevel());
}

engine::Routine SceneLoader::LoadLevel() {
    // The fade is told the same length as the wait below and must be told before it, as its time
    // counts from now.
    SceneFade::Ahead(scene(), kShowSeconds);
    co_await engine::Wait(kShowSeconds);
    scene().engine().LoadSceneAsync(target_);
    // A load that went through has cleared this card and its routines by the next frame.
    co_await engine::NextFrame();
    // Still running here means that the load was refused. A refused title is not followed up,
    // since ShowRefusal would only ask for the title again.
    if (target_ != kTitleScene) StartRoutine("ShowRefusal", ShowRefusal());
}

engine::Routine SceneLoader::ShowRefusal() {
    // The fade has left the picture black by now, so it is cleared first or the refusal could not
    // be seen.
    SceneFade::Cancel(scene());
    const engine::Engine::Refusal& refusal = scene().engine().lastRefusal();
    SetActive(levelInfo, false);
    SetActive(comingSoon, false);
    SetActive(refused, true);
    SetText(refusedText, WrapText(refusal.error, refusedColumns));
    SceneFade::Ahead(scene(), refusedSeconds);
    co_await engine::Wait(refusedSeconds);
    // Keeps target() in step with the scene that is really asked for.
    target_ = kTitleScene;
    scene().engine().LoadSceneAsync(target_);
}

void SceneLoader::Register(engine::Registry& registry) {
    registry.Register<SceneLoader>("SceneLoader")
        .Field("stageText", &SceneLoader::stageText, "shows the saved stage number")
        .Field("levelText", &SceneLoader::levelText, "shows the saved level number")
        .Field("lifeTextUp", &SceneLoader::lifeTextUp, "shows the saved lives")
        .Field("lifeTextDown", &SceneLoader::lifeTextDown, "shows the saved lives plus 1")
        .Field("scoreText", &SceneLoader::scoreText, "shows the saved score, \"00\" for 0")
        .Field("comingSoon", &SceneLoader::comingSoon, "shown when the level does not exist yet")
        .Field("levelInfo", &SceneLoader::levelInfo, "hidden when the level does not exist yet")
        .Field("refused", &SceneLoader::refused, "shown when the level's files are refused as it loads")
        .Field("refusedText", &SceneLoader::refusedText, "says why the level was refused")
        .Field("refusedSeconds", &SceneLoader::refusedSeconds,
               "seconds the refusal shows before the card returns to the title")
        .Field("refusedColumns", &SceneLoader::refusedColumns, "characters per line of the refusal");
}

}  // namespace game
