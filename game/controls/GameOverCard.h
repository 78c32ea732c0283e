#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class Text;
}  // namespace engine

namespace game {

/// The game-over card: it shows the score and goes back to the title menu on a tap or a
/// key, or by itself after a while. While an offer shows on the card (lives for an advert),
/// the card neither times out nor leaves on a tap: the taps belong to the offer.
class GameOverCard : public engine::Component {
public:
    /// Shows the score the game ended with.
    engine::Ref<engine::Text> scoreText;
    /// Where the card leads.
    std::string nextScene = "Entry";
    /// Seconds of game time after which the card leaves by itself.
    float timeout = 10;
    /// Seconds at the start in which taps and keys are ignored, so a tap meant for the
    /// level does not skip the card.
    float ignoreInputFor = 0.5f;
    /// Something else the card offers; while it is active the card waits.
    engine::ObjectRef offer;

    void Start() override;
    void Update() override;
    /// Leaves for `nextScene` now (the offer's "no thanks", Escape).
    void Leave();

    static void Register(engine::Registry& registry);

private:
    float shownFor_ = 0;
    float waited_ = 0;
    bool leaving_ = false;
};

}  // namespace game
