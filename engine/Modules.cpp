#include "engine/Modules.h"

#include "engine/core/Engine.h"

namespace engine {

void InstallEngineModules(Engine& engine, Backend backend) {
    (void)engine;
    (void)backend;
}

}  // namespace engine
