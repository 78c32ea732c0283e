/*
 * Enters the level components in the engine's registry by handing it to each class's own Register.
 */
#include "game/level/Register.h"

#include "engine/runtime/Engine.h"
#include "game/level/BonusStage.h"
#include "game/level/BonusTrigger.h"
#include "game/level/BossThemeManager.h"
#include "game/level/Jumper.h"
#include "game/level/MovingPlatform.h"
#include "game/level/PlatformCreator.h"
#include "game/level/SoundManager.h"
#include "game/level/WaterSplash.h"

namespace game {

void RegisterLevel(engine::Engine& engine) {
    BonusStage::Register(engine.registry());
    BonusTrigger::Register(engine.registry());
    BossThemeManager::Register(engine.registry());
    Jumper::Register(engine.registry());
    MovingPlatform::Register(engine.registry());
    PlatformCreator::Register(engine.registry());
    SoundManager::Register(engine.registry());
    WaterSplash::Register(engine.registry());
}

// Empty, so calling it changes nothing; a process-wide value added to a class of this folder has
// to be put back here.
void ResetLevelShared() {}

}  // namespace game
