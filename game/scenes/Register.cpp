/*
 * Hands the engine's one registry to each component class of the scenes in turn. SceneFade has no
 * call here, as it is no component and has only static functions. A new component of this folder
 * needs its own line in RegisterScenes.
 */
#include "game/scenes/Register.h"

#include "engine/runtime/Engine.h"
#include "game/scenes/AppAdd.h"
#include "game/scenes/AssistSpeed.h"
#include "game/scenes/DisplaySettings.h"
#include "game/scenes/DragButtonHover.h"
#include "game/scenes/EndScene.h"
#include "game/scenes/Entry.h"
#include "game/scenes/OutroManager.h"
#include "game/scenes/RecordOptions.h"
#include "game/scenes/RecordsPage.h"
#include "game/scenes/SceneLoader.h"
#include "game/scenes/SettingsManager.h"
#include "game/scenes/SlideIn.h"
#include "game/scenes/VolumeSliders.h"

namespace game {

void RegisterScenes(engine::Engine& engine) {
    engine::Registry& registry = engine.registry();
    Entry::Register(registry);
    SceneLoader::Register(registry);
    EndScene::Register(registry);
    SettingsManager::Register(registry);
    DragButtonHover::Register(registry);
    AssistSpeed::Register(registry);
    SlideIn::Register(registry);
    OutroManager::Register(registry);
    RecordsPage::Register(registry);
    RecordOptions::Register(registry);
    AppAdd::Register(registry);
    VolumeSliders::Register(registry);
    DisplaySettings::Register(registry);
}

// Separate from the registration, so it can be called without registering anything again. A class
// that gains process-wide values needs a call here too.
void ResetScenesShared() {
    DragButtonHover::ResetShared();
    SettingsManager::ResetShared();
}

}  // namespace game
