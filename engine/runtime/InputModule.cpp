#include "engine/runtime/InputModule.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

namespace engine {

void InstallInput(Engine& engine, Backend backend) {
    (void)backend;  // the same device either way; only the window feeds it from SDL
    auto device = std::make_shared<InputDevice>();
    engine.AddSystemInstaller(
        [device](Scene& scene) { scene.AddSystem(std::make_unique<Input>(scene, device)); });
}

}  // namespace engine
