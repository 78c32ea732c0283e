// A level from disk to its first frame: the scene file, its Tiled map and tileset read, the
// ground merged, the objects placed and made, one frame run. And a frame of that level once
// it runs, tiles drawn into the draw list.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"
#include "game/Register.h"

namespace {

constexpr const char* kAssets = FRUITRUN_SOURCE_DIR "/tests/fixtures/tiled";

/// A data folder of the benchmark's own: the level's save holder writes its record there.
std::filesystem::path DataDir() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "fruitrun-level-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

// Arg 0: the 60-tile test level; arg 1: a level of two minutes' length (750 tiles).
const char* SceneOf(int64_t arg) {
    return arg ? "Long" : "Level";
}

void BM_LevelLoadToFirstFrame(benchmark::State& state) {
    engine::Engine engine({kAssets, DataDir(), false});
    engine::InstallEngineModules(engine, engine::Backend::Headless);
    game::RegisterGame(engine);
    const char* scene = SceneOf(state.range(0));
    engine.LoadScene(scene);  // templates and sprites are read once per process, as in the game
    for (auto _ : state) {
        engine.LoadScene(scene);
        engine.Frame(engine::Engine::kHeadlessFrame);
    }
}
BENCHMARK(BM_LevelLoadToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state) {
    engine::Engine engine({kAssets, DataDir(), false});
    engine::InstallEngineModules(engine, engine::Backend::Headless);
    game::RegisterGame(engine);
    engine.LoadScene(SceneOf(state.range(0)));
    engine.RunFrames(2);
    for (auto _ : state) engine.Frame(engine::Engine::kHeadlessFrame);
    state.counters["frames_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
