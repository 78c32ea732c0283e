// Level 1-1 as the game ships it: from disk to its first frame, and its frames while its bot
// (assets/levels/1-1.input) plays it from the start to the exit.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/InputScript.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"
#include "game/Register.h"
#include "game/player/PlayerController.h"

namespace {

constexpr const char* kAssets = FRUITRUN_SOURCE_DIR "/assets";
constexpr const char* kBot = FRUITRUN_SOURCE_DIR "/assets/levels/1-1.input";
constexpr int kBotFrames = 5800;  // the bot reaches the exit at frame 5753

/// A data folder of the benchmark's own, emptied so each run starts a new game.
std::filesystem::path DataDir() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "fruitrun-1-1-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_Level1_1LoadToFirstFrame(benchmark::State& state) {
    engine::Engine engine({kAssets, DataDir(), false});
    engine::InstallEngineModules(engine, engine::Backend::Headless);
    game::RegisterGame(engine);
    engine.LoadScene("1-1");  // templates and sprites are read once per process, as in the game
    for (auto _ : state) {
        engine.LoadScene("1-1");
        engine.Frame(engine::Engine::kHeadlessFrame);
    }
}
BENCHMARK(BM_Level1_1LoadToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_Level1_1BotPlay(benchmark::State& state) {
    int64_t frames = 0;
    std::unique_ptr<engine::Engine> running;
    for (auto _ : state) {
        // Each play starts the game afresh: a new engine, no save record, no keys held.
        state.PauseTiming();
        running.reset();
        game::ResetSharedState();  // as a new process starts
        running = std::make_unique<engine::Engine>(engine::Engine::Options{kAssets, DataDir(), false});
        engine::Engine& engine = *running;
        engine::InstallEngineModules(engine, engine::Backend::Headless);
        game::RegisterGame(engine);
        engine.LoadScene("1-1");
        std::string error;
        auto script = app::InputScript::Load(kBot, error);  // a script plays once, from frame 0
        if (!script) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.ResumeTiming();
        for (int frame = 0; frame < kBotFrames; ++frame) {
            if (auto* input = engine.scene().System<engine::Input>())
                script->Apply(frame, input->device(), 270);
            engine.Frame(engine::Engine::kHeadlessFrame);
        }
        frames += kBotFrames;
        if (!game::PlayerController::levelCleared || game::PlayerController::isDead) {
            state.SkipWithError("the bot did not clear the level");
            return;
        }
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Level1_1BotPlay)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
