/*
 * Spawns copies of a template on a timer. Update starts a cycle only while isCreated is false, and
 * the routine clears that flag after its wait, so cycles follow one another without overlapping.
 */
#include "game/level/PlatformCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"

namespace game {

void PlatformCreator::Start() {
    isCreated = false;
    if (!platformPrefab)
        scene().log().Error("platform spawner \"" + gameObject().name() +
                            "\" has no platformPrefab: it makes nothing");
}

void PlatformCreator::Update() {
    if (isCreated) return;
    StartRoutine("CreatePlatform", CreatePlatform());
    isCreated = true;
}

engine::Routine PlatformCreator::CreatePlatform() {
    // Without a template the cycle still waits and repeats, making nothing; the error is logged
    // only once, in Start.
    if (platformPrefab) scene().Instantiate(*platformPrefab, transform().position(), &transform());
    co_await engine::Wait(delay);
    // The next platform comes from a later Update that finds the flag cleared, not from this
    // routine.
    isCreated = false;
}

void PlatformCreator::Register(engine::Registry& registry) {
    registry.Register<PlatformCreator>("PlatformCreator")
        .Field("delay", &PlatformCreator::delay, "seconds between two platforms; the first comes at once")
        .Field("platformPrefab", &PlatformCreator::platformPrefab,
               "template of the platforms it makes at its place, as its children");
}

}  // namespace game
