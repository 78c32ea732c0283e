#include "engine/runtime/PlatformModule.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/platform/UrlOpener.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"

namespace engine {

void InstallPlatform(Engine& engine, Backend backend) {
    std::shared_ptr<UrlOpener> opener;
    if (backend == Backend::Window)
        opener = std::make_shared<SdlUrlOpener>();
    else
        opener = std::make_shared<RecordingUrlOpener>();
    engine.AddSystemInstaller(
        [opener](Scene& scene) { scene.AddSystem(std::make_unique<UrlService>(scene, opener)); });
}

}  // namespace engine
