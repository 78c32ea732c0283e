#include "engine/runtime/Modules.h"

#include "engine/audio/AudioModule.h"
#include "engine/input/InputModule.h"
#include "engine/physics/InstallPhysics.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiModule.h"

namespace engine {

void InstallEngineModules(Engine& engine, Backend backend) {
    InstallPhysics(engine);
    InstallRender(engine, backend);
    InstallInput(engine, backend);
    InstallAudio(engine, backend);
    InstallUi(engine, backend);
}

}  // namespace engine
