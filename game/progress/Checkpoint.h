#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
class GameObject;
class Registry;
}  // namespace engine

namespace game {

class SaveManager;

/// A checkpoint along a level. The first time the hero crosses the vertical line above it,
/// it writes its number and the hero's state into the save record; an exit checkpoint also
/// clears the level, pays the level-end bonus into the saved score and leaves for the tally.
class Checkpoint : public engine::Component {
public:
    int32_t checkPointNo = 0;
    bool exit = false;
    /// Hide the hero's sprite 0.4 s after the checkpoint is reached.
    bool disableSprite = false;
    const engine::AudioClip* levelClearedClip = nullptr;
    /// Reached in this scene: a checkpoint acts once per scene load.
    bool checkPointSaved = false;
    engine::Ref<SaveManager> save;

    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

    /// How far above the checkpoint the hero is felt, in world units.
    static constexpr float kReach = 10.0f;
    /// Points per vitality unit left at the exit, with and without the pot.
    static constexpr int32_t kBonusWithPot = 300;
    static constexpr int32_t kBonus = 150;
    static constexpr int32_t kEggplantBonus = 5000;

private:
    /// The exit's part of the record (next level, no pot, score with the bonus) and its
    /// sound; the caller writes the record.
    void ClearLevel();
    engine::Routine LoadScene();
    engine::Routine DisableSprite(engine::ObjectRef player);
};

}  // namespace game
