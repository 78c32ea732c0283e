#pragma once

namespace engine {

class Engine;

/// How the engine meets the outside world: a window and sound card, or nothing at all
/// (tests, tools, `--headless`). Headless parts keep the same rules and timings.
enum class Backend { Headless, Window };

/// Registers every engine component class and adds each module's systems to the engine's
/// scenes (physics world, input, renderer, audio, canvas).
void InstallEngineModules(Engine& engine, Backend backend);

}  // namespace engine
