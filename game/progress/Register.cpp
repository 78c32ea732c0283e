/*
 * Passes the engine's registry to four component classes in turn; SaveFileCache is not among them,
 * being a scene system that SaveData adds on first use.
 */
#include "game/progress/Register.h"

#include "engine/runtime/Engine.h"
#include "game/progress/Checkpoint.h"
#include "game/progress/CheckpointManager.h"
#include "game/progress/SaveManager.h"
#include "game/progress/SaveNotice.h"

namespace game {

void RegisterProgress(engine::Engine& engine) {
    SaveManager::Register(engine.registry());
    Checkpoint::Register(engine.registry());
    CheckpointManager::Register(engine.registry());
    SaveNotice::Register(engine.registry());
}

void ResetProgressShared() {}

}  // namespace game
