/*
 * Replays a bonus that the saved score already contains: Start subtracts it from the total and the
 * routines add it back in steps. Each step is a handshake in which Update sees a flag, starts a
 * routine and clears the flag, and the routine waits, changes the numbers and sets the flag again.
 * The vitality bonus counts up, then drains into the total, followed by the pot bonus if there is
 * one. After that the lives are saved and the next scene is loaded.
 */
#include "game/scenes/EndScene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/Pot.h"
#include "game/player/PlayerController.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveManager.h"
#include "game/progress/SettingsKeys.h"
#include "game/scenes/MenuText.h"

namespace game {

namespace {
// The counting steps wait a thousandth of a second: in effect one step per frame.
constexpr float kCountWait = 0.001f;

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->text = std::move(value);
}
std::string BonusText(int32_t value) {
    return value == 0 ? std::string("00") : std::to_string(value);
}
}  // namespace

// The tally runs at full speed whatever the level before chose.
void EndScene::Awake() {
    scene().time().timeScale = 1;
}

void EndScene::Start() {
    const int32_t v = scene().settings().GetInt(keys::vitalityCount);
    potCollected_ = Pot::potCollected;
    // With v = 4 the bonus is 600; a saved score of 12000 with the pot then starts at 12000 - 1200
    // = 10800 and climbs back to 12000.
    const int32_t bonus = v * kPointsPerUnit;

    // Starts true so that a band the total already lies in gives no life; the first frame outside
    // such a band rearms the rule.
    addLife = true;
    source = gameObject().GetComponent<engine::AudioSource>();
    if (engine::Image* picture = pot.Get()) picture->SetEnabled(potCollected_);

    GameData record = SaveData::LoadGame(scene()).value_or(GameData{});
    recordScore_ = record.score;
    // The exit checkpoint or the boss has already put the bonus into the saved score.
    totalScore = record.score - (potCollected_ ? 2 * bonus : bonus);
    PlayerController::vitalityCount = v;
    PlayerController::lifeCount = record.lifeCount;
    roundScoreTotal = bonus;
    potScoreCurrent = potCollected_ ? bonus : 0;

    increaseRoundScore = stopIncrease = decreaseRoundScore = decreasePotScore = reduceVitalityCount = false;
    leaving_ = false;
    StartRoutine("LoadScore", LoadScore());
}

void EndScene::Update() {
    SetText(lifeText, std::to_string(PlayerController::lifeCount));
    SetText(roundBonus, BonusText(roundScoreCurrent));
    // Tests the saved score, because a score of 0 less the bonus would show a negative total.
    SetText(scoreText, recordScore_ == 0 ? std::string("00") : std::to_string(totalScore));

    if (stopIncrease) {
        SetText(potBonus, BonusText(potScoreCurrent));
    } else {
        if (increaseRoundScore) {
            // Bonuses are multiples of 150 and steps are 50, so the count lands exactly on its
            // target: 600 takes 12 steps.
            if (roundScoreCurrent < roundScoreTotal) {
                StartRoutine("IncreaseRoundScore", IncreaseRoundScore());
            } else {
                StartRoutine("AllowDecrease", AllowDecrease());
                stopIncrease = true;
                if (potCollected_) {
                    Play(potClip);
                    SetText(potBonus, std::to_string(roundScoreTotal));
                }
            }
            // Left set, the flag would start another routine every frame. Clearing it after the
            // start works because the routine waits before setting it again.
            increaseRoundScore = false;
        }
        if (reduceVitalityCount) {
            if (PlayerController::vitalityCount > 0)
                StartRoutine("ReduceVitalityCount", ReduceVitalityCount());
            reduceVitalityCount = false;
        }
    }

    if (decreaseRoundScore) {
        if (roundScoreCurrent > 0)
            StartRoutine("DecreaseRoundScore", DecreaseRoundScore());
        else if (!potCollected_)
            StartLoadScene();
        else
            StartRoutine("AllowDecreasePotScore", AllowDecreasePotScore());
        decreaseRoundScore = false;
    }

    if (potCollected_) {
        // Stays true on every frame once the pot bonus is used up, so StartLoadScene is called
        // repeatedly and relies on leaving_ to act once. With a bonus of 0 it holds from the first
        // frame.
        if (potScoreCurrent <= 0) {
            StartLoadScene();
        } else if (decreasePotScore) {
            StartRoutine("DecreasePotScore", DecreasePotScore());
            decreasePotScore = false;
        }
    }

    ApplyExtraLifeRule();
}

// Runs every frame, so addLife limits it to one life per band: 50000 gives levelScore 5 and a
// life, 50050 gives 5 again and nothing, 60000 gives 6 and rearms the rule, 100000 gives 10 and
// the next life.
void EndScene::ApplyExtraLifeRule() {
    // Five to nine digits: the total in tens of thousands (its first length - 4 digits).
    if (totalScore >= 10000 && totalScore <= 999999999) levelScore = totalScore / 10000;
    if (totalScore > 49999 && levelScore % 5 == 0) {
        if (!addLife) {
            PlayerController::lifeCount += 1;
            Play(lifeUpClip);
            addLife = true;
        }
    } else {
        addLife = false;
    }
}

void EndScene::StartLoadScene() {
    if (leaving_) return;
    leaving_ = true;
    StartRoutine("LoadScene", LoadScene());
}

// A missing source or clip means silence, and the tally goes on.
void EndScene::Play(const engine::AudioClip* clip) {
    if (engine::AudioSource* s = source.Get(); s && clip) s->PlayOneShot(clip);
}

engine::Routine EndScene::LoadScore() {
    co_await engine::Wait(2);
    increaseRoundScore = true;
    reduceVitalityCount = true;
}

engine::Routine EndScene::IncreaseRoundScore() {
    co_await engine::Wait(kCountWait);
    roundScoreCurrent += kStep;
    increaseRoundScore = true;
}

engine::Routine EndScene::ReduceVitalityCount() {
    co_await engine::Wait(0.08f);
    PlayerController::vitalityCount -= 1;
    reduceVitalityCount = true;
}

engine::Routine EndScene::AllowDecrease() {
    co_await engine::Wait(1);
    decreaseRoundScore = true;
}

engine::Routine EndScene::DecreaseRoundScore() {
    co_await engine::Wait(kCountWait);
    Play(scoreClip);
    // The same 50 points leave the bonus and enter the total, so the sum of the two stays
    // constant.
    roundScoreCurrent -= kStep;
    totalScore += kStep;
    decreaseRoundScore = true;
}

engine::Routine EndScene::AllowDecreasePotScore() {
    co_await engine::Wait(1);
    decreasePotScore = true;
}

engine::Routine EndScene::DecreasePotScore() {
    co_await engine::Wait(kCountWait);
    Play(scoreClip);
    potScoreCurrent -= kStep;
    totalScore += kStep;
    decreasePotScore = true;
}

engine::Routine EndScene::LoadScene() {
    co_await engine::Wait(2);
    // The lives are read after the wait, so one earned by the last transfer is included. Without a
    // SaveManager the scene still changes.
    if (auto* save = gameObject().GetComponent<SaveManager>()) {
        save->lifeCount = PlayerController::lifeCount;
        SaveData::SaveGame(*save);
    } else {
        scene().log().Error("tally \"" + gameObject().name() +
                            "\" has no SaveManager beside it; lives not saved");
    }
    scene().engine().LoadSceneAsync("SceneLoader");
}

void EndScene::Register(engine::Registry& registry) {
    registry.Register<EndScene>("EndScene")
        .Field("scoreText", &EndScene::scoreText, "shows the total score")
        .Field("roundBonus", &EndScene::roundBonus, "shows the vitality bonus as it counts up and down")
        .Field("lifeText", &EndScene::lifeText, "shows the lives")
        .Field("potBonus", &EndScene::potBonus, "shows the pot bonus")
        .Field("pot", &EndScene::pot, "pot picture, shown only when the level's pot was collected")
        .Field("potClip", &EndScene::potClip, "played once when the vitality bonus is complete, with the pot")
        .Field("scoreClip", &EndScene::scoreClip, "played at every 50-point transfer")
        .Field("lifeUpClip", &EndScene::lifeUpClip, "played at every extra life");
}

}  // namespace game
