#pragma once
#include "engine/runtime/Modules.h"

namespace engine {

class Engine;

/// Gives every scene an Input system reading one InputDevice shared by the whole engine
/// (so held keys survive a scene load). The windowed app feeds that device from SDL events
/// through SdlInputFeed; headless, tests press keys on it: `scene.System<Input>()->device()`.
void InstallInput(Engine& engine, Backend backend);

}  // namespace engine
