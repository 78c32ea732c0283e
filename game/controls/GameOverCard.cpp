/*
 * Shows the final score, then leaves for the next scene on input or after a timeout. Update keeps
 * two clocks: shownFor_ runs from the start and gates input, while waited_ stands still as long as
 * the offer is visible. Both ways out go through Leave, whose leaving_ flag lets one scene load
 * through.
 */
#include "game/controls/GameOverCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerController.h"
#include "game/scenes/MenuText.h"

namespace game {

void GameOverCard::Start() {
    // The card runs at full speed whatever assist speed the level before ran at.
    scene().time().timeScale = 1;
    shownFor_ = waited_ = 0;
    leaving_ = false;
    if (engine::Text* text = scoreText.Get()) text->text = ScoreText(PlayerController::score);
}

void GameOverCard::Update() {
    if (leaving_) return;
    float dt = scene().time().deltaTime;
    shownFor_ += dt;
    engine::GameObject* offered = offer.Get();
    // Returns before input is read and before waited_ grows. If the offer hides after 6 s, the
    // default timeout still gives the player a full 10 s, and input counts at once because
    // shownFor_ is past 0.5.
    if (offered && offered->activeInHierarchy()) return;

    bool asked = false;
    if (auto* input = scene().System<engine::Input>(); input && shownFor_ >= ignoreInputFor) {
        asked = input->anyKeyDown();
        for (const engine::PointerChange& change : input->pointerChanges())
            asked = asked || change.type == engine::PointerChange::Type::Down;
    }
    waited_ += dt;
    if (asked || waited_ >= timeout) Leave();
}

void GameOverCard::Leave() {
    // Leave can also be called from outside Update, so it checks the flag itself; a second call
    // does nothing.
    if (leaving_) return;
    leaving_ = true;
    scene().engine().LoadSceneAsync(nextScene);
}

void GameOverCard::Register(engine::Registry& registry) {
    registry.Register<GameOverCard>("GameOverCard")
        .Field("scoreText", &GameOverCard::scoreText, "text that shows the final score")
        .Field("nextScene", &GameOverCard::nextScene, "scene the card leads to")
        .Field("timeout", &GameOverCard::timeout, "seconds until the card leaves by itself")
        .Field("ignoreInputFor", &GameOverCard::ignoreInputFor,
               "seconds at first in which taps and keys do nothing")
        .Field("offer", &GameOverCard::offer, "an offer on the card; while it shows the card waits")
        .Method("Leave", &GameOverCard::Leave);
}

}  // namespace game
