/*
 * Installs physics, render, input, audio, UI and platform on one engine, in that order; the
 * backend choice is handed to each of them except physics.
 */
#include "engine/Modules.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/physics/InstallPhysics.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"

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
