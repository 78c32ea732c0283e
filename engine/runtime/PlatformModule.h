#pragma once

namespace engine {

class Engine;
enum class Backend;

/// Adds the URL opener to every scene: SDL's with a window, the recording one headless.
void InstallPlatform(Engine& engine, Backend backend);

}  // namespace engine
