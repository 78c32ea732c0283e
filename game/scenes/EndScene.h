#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Image;
class Registry;
class Text;
struct AudioClip;
}  // namespace engine

namespace game {

/// The tally after a cleared level. It counts the vitality left into a bonus while the meter
/// drains, moves the bonus (and, with the level's pot, a pot bonus as large) into the total
/// 50 points at a time, gives an extra life for each 50,000-point band the total enters,
/// then saves the lives and loads the intro card. The saved score already holds both
/// bonuses: the tally shows how it came about and saves only the lives.
class EndScene : public engine::Component {
public:
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> roundBonus;
    engine::Ref<engine::Text> lifeText;
    engine::Ref<engine::Text> potBonus;
    engine::Ref<engine::Image> pot;
    const engine::AudioClip* potClip = nullptr;
    const engine::AudioClip* scoreClip = nullptr;
    const engine::AudioClip* lifeUpClip = nullptr;
    engine::Ref<engine::AudioSource> source;

    int32_t roundScoreTotal = 0;
    int32_t roundScoreCurrent = 0;
    int32_t potScoreCurrent = 0;
    int32_t totalScore = 0;
    /// totalScore in tens of thousands, for the extra-life rule.
    int32_t levelScore = 0;
    bool increaseRoundScore = false;
    bool stopIncrease = false;
    bool decreaseRoundScore = false;
    bool decreasePotScore = false;
    bool reduceVitalityCount = false;
    /// A life was given for the band the total lies in.
    bool addLife = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

    /// Points per vitality unit, and per step of the count.
    static constexpr int32_t kPointsPerUnit = 150;
    static constexpr int32_t kStep = 50;

private:
    engine::Routine LoadScore();
    engine::Routine IncreaseRoundScore();
    engine::Routine ReduceVitalityCount();
    engine::Routine AllowDecrease();
    engine::Routine DecreaseRoundScore();
    engine::Routine AllowDecreasePotScore();
    engine::Routine DecreasePotScore();
    engine::Routine LoadScene();
    void StartLoadScene();
    void ApplyExtraLifeRule();
    void Play(const engine::AudioClip* clip);

    bool potCollected_ = false;  // the level's pot, as it was when the tally started
    int32_t recordScore_ = 0;    // the saved score, which the tally never writes
    bool leaving_ = false;       // LoadScene started
};

}  // namespace game
