/*
 * Runs the module installers one after another in a fixed order, physics first. Physics takes no
 * backend, as it is set up the same way with or without a window.
 */
#include "engine/runtime/Modules.h"

#include "engine/runtime/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/InputModule.h"
#include "engine/runtime/InstallPhysics.h"
#include "engine/runtime/PlatformModule.h"
#include "engine/runtime/RenderModule.h"
#include "engine/runtime/UiModule.h"

namespace engine {

void InstallEngineModules(Engine& engine, Backend backend) {
    InstallPhysics(engine);
    InstallRender(engine, backend);
    InstallInput(engine, backend);
    InstallAudio(engine, backend);
    InstallUi(engine, backend);
    InstallPlatform(engine, backend);
}

}  // namespace engine
