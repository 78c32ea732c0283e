/*
 * Moves the hero to the saved checkpoint's start position once, when the scene starts. Start loads
 * the save record, turns its checkpoint number into a list index and checks that index against
 * both lists before it moves anything. Each early return leaves the hero and the target where the
 * scene put them.
 */
#include "game/progress/CheckpointManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/progress/SaveData.h"

namespace game {

int CheckpointManager::StartIndex(int checkPoint) {
    switch (checkPoint) {
        case 0:
            return 0;
        case 2:
            return 1;
        case 3:
            return 2;
        case 4:
            return 3;
        default:
            return -1;
    }
}

void CheckpointManager::Start() {
    auto record = SaveData::LoadGame(scene());
    if (!record) return;
    int index = StartIndex(record->checkPoint);
    // Checkpoint 1 and unknown numbers stop here silently; only a known number that lacks its list
    // entry is logged as an error.
    if (index < 0) return;
    // A level whose start positions lack this entry keeps the hero where the scene put him,
    // with a line in the log for the level designer.
    if (size_t(index) >= childs.size() || !childs[size_t(index)] || size_t(index) >= targetYPos.size()) {
        scene().log().Error("CheckpointManager on \"" + gameObject().name() + "\" has no start position " +
                            std::to_string(index) + " for checkpoint " + std::to_string(record->checkPoint));
        return;
    }
    engine::GameObject* hero = player.Get();
    if (!hero) return;
    // The hero moves first because the target copies his new x. Checkpoint 3 gives index 2: he
    // goes to childs[2], and the target to his x at height targetYPos[2], with z 0.
    hero->transform().SetPosition(childs[size_t(index)]->transform().position());
    if (engine::GameObject* t = target.Get())
        t->transform().SetPosition({hero->transform().position().x, targetYPos[size_t(index)], 0});
}

void CheckpointManager::Register(engine::Registry& registry) {
    registry.Register<CheckpointManager>("CheckpointManager")
        .Field("player", &CheckpointManager::player, "the hero, put at the saved checkpoint's start position")
        .Field("target", &CheckpointManager::target, "object placed with the hero (raised to targetYPos)")
        .Field("childs", &CheckpointManager::childs,
               "start positions for saved checkpoints 0, 2, 3 and 4, in that order")
        .Field("targetYPos", &CheckpointManager::targetYPos,
               "height of target for each start position, world units");
}

}  // namespace game
