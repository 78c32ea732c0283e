#include "game/scenes/Register.h"

#include "engine/runtime/Engine.h"
#include "game/scenes/DragButtonHover.h"
#include "game/scenes/SettingsManager.h"

namespace game {

void RegisterScenes(engine::Engine& engine) {
    (void)engine;
}

void ResetScenesShared() {
    DragButtonHover::ResetShared();
    SettingsManager::ResetShared();
}

}  // namespace game
