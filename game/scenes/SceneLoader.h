#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class Text;
}  // namespace engine

namespace game {

/// The card before every level: the stage and level about to be played, the lives and the
/// score from the save record; 2 s later it loads the level the record named when the card
/// started. A level the game does not have yet is announced as coming soon, and the card
/// returns to the title instead, leaving the record as it was. A level whose files are
/// refused as it loads (a sound missing, a damaged map) shows the refusal on the card, and the
/// card then returns to the title, the record again left as it was.
class SceneLoader : public engine::Component {
public:
    engine::Ref<engine::Text> stageText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> lifeTextUp;
    engine::Ref<engine::Text> lifeTextDown;
    engine::Ref<engine::Text> scoreText;
    /// Shown in place of the lives and score when the level does not exist yet.
    engine::ObjectRef comingSoon;
    /// Hidden when the level does not exist yet (the lives and score rows).
    engine::ObjectRef levelInfo;
    /// Shown in place of the lives and score when the level's files are refused as it loads.
    engine::ObjectRef refused;
    /// Says why the level was refused (the file and the place).
    engine::Ref<engine::Text> refusedText;
    /// Seconds the refusal shows before the card returns to the title.
    float refusedSeconds = 6;
    /// Characters per line of the refusal; longer lines break at a space.
    int32_t refusedColumns = 64;

    void Awake() override;
    void Start() override;

    static void Register(engine::Registry& registry);

    /// Seconds the card shows before the level loads.
    static constexpr float kShowSeconds = 2.0f;
    /// Where the card returns when the level does not exist yet.
    static constexpr const char* kTitleScene = "Entry";

    /// The scene the card loads: the level, or the title when the level is not there.
    const std::string& target() const { return target_; }

private:
    engine::Routine LoadLevel();
    engine::Routine ShowRefusal();
    std::string target_;
};

}  // namespace game
