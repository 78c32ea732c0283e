#include "game/progress/Register.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/progress/Checkpoint.h"
#include "game/progress/CheckpointManager.h"
#include "game/progress/SaveFileCache.h"
#include "game/progress/SaveManager.h"

namespace game {

void RegisterProgress(engine::Engine& engine) {
    SaveManager::Register(engine.registry());
    Checkpoint::Register(engine.registry());
    CheckpointManager::Register(engine.registry());
    engine.AddSystemInstaller([](engine::Scene& scene) {
        if (!scene.System<SaveFileCache>()) scene.AddSystem(std::make_unique<SaveFileCache>(scene));
    });
}

}  // namespace game
