/*
 * Hands the engine's registry to the level timer, the ghost runner and the level figures, so each
 * can register itself.
 */
#include "game/records/Register.h"

#include "engine/runtime/Engine.h"
#include "game/records/GhostRunner.h"
#include "game/records/LevelFigures.h"
#include "game/records/LevelTimer.h"

namespace game {

void RegisterRecords(engine::Engine& engine) {
    LevelTimer::Register(engine.registry());
    GhostRunner::Register(engine.registry());
    LevelFigures::Register(engine.registry());
}

}  // namespace game
