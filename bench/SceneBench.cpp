// Scene switches as the player meets them: a level scene loaded and its first frame run
// (the intro card handing over), the menus likewise, and the whole way from nothing to the
// title's first frame (the engine made, every module and game class installed, "Entry"
// loaded, one frame), all headless on the project's own scenes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"
#include "game/Register.h"

namespace {

std::filesystem::path DataDir() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "fruitrun-scene-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

engine::Engine::Options Options() {
    return {FRUITRUN_SOURCE_DIR "/assets", DataDir(), false};
}

// Loads the scene and runs its first frame, from another scene each time (arg: which one).
void BM_SceneSwitch(benchmark::State& state, const char* from, const char* to) {
    engine::Engine engine(Options());
    engine::InstallEngineModules(engine, engine::Backend::Headless);
    game::RegisterGame(engine);
    engine.LoadScene("Entry");
    engine.RunFrames(1);
    for (auto _ : state) {
        state.PauseTiming();
        engine.LoadScene(from);
        engine.RunFrames(1);
        state.ResumeTiming();
        engine.LoadScene(to);
        engine.Frame(engine::Engine::kHeadlessFrame);
    }
}
BENCHMARK_CAPTURE(BM_SceneSwitch, IntroCardToLevel, "SceneLoader", "1-1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneSwitch, LevelToTally, "1-1", "EndScene")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneSwitch, TitleToSettings, "Entry", "Settings")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneSwitch, LevelToTitle, "1-1", "Entry")->Unit(benchmark::kMillisecond);

// From nothing to the title's first frame, without the window (what --timing measures in
// the windowed game adds the window and the GL driver to this).
void BM_StartToTitle(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine engine(Options());
        engine::InstallEngineModules(engine, engine::Backend::Headless);
        game::RegisterGame(engine);
        engine.LoadScene("Entry");
        engine.Frame(engine::Engine::kHeadlessFrame);
    }
}
BENCHMARK(BM_StartToTitle)->Unit(benchmark::kMillisecond);

}  // namespace
