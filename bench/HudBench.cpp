// A frame of a level with its HUD: the demo course under the level HUD template, with a
// finger holding "right" and another tapping "jump" each frame, and the same while the hero
// is dead (the level flow saves every frame; an unchanged record costs no disk write).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"
#include "game/Register.h"
#include "game/player/PlayerController.h"

namespace {

struct Level {
    std::filesystem::path data;
    std::unique_ptr<engine::Engine> engine;
    Level() {
        data = std::filesystem::temp_directory_path() / ("fruitrun-hud-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        engine = std::make_unique<engine::Engine>(
            engine::Engine::Options{FRUITRUN_SOURCE_DIR "/assets", data, false});
        engine::InstallEngineModules(*engine, engine::Backend::Headless);
        game::RegisterGame(*engine);
        game::ResetSharedState();
        engine->LoadScene("DemoLevel");
        engine->RunFrames(2);
    }
    ~Level() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
};

void PerFrame(benchmark::State& state) {
    state.counters["us_per_frame"] = benchmark::Counter(
        double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
}

void Play(benchmark::State& state, bool dead) {
    Level level;
    auto& device = level.engine->scene().System<engine::Input>()->device();
    game::PlayerController::vitalityCount = 11;
    game::PlayerController::isDead = dead;
    device.TouchDown(1, {180, 60});  // "right", held all along
    for (auto _ : state) {
        device.TouchDown(2, {300, 60});  // "jump", tapped every frame
        device.TouchUp(2, {300, 60});
        level.engine->Frame(engine::Engine::kHeadlessFrame);
    }
    PerFrame(state);
}

void BM_LevelFrameWithHud(benchmark::State& state) {
    Play(state, false);
}
BENCHMARK(BM_LevelFrameWithHud)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_LevelFrameWhileDead(benchmark::State& state) {
    Play(state, true);
}
// Fewer frames than the 4 s after which a dead hero's level is left.
BENCHMARK(BM_LevelFrameWhileDead)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
