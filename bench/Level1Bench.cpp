// The levels as the game ships them: from disk to the first frame, and the frames while each
// level's bot (assets/levels/<level>.input) plays it from the start to the exit, as a headless
// run plays it (no picture drawn). Every level of the six stages that has its scene and its bot
// is measured; a level not made yet is left out.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"
#include "game/Register.h"
#include "game/player/PlayerController.h"
#include "tests/support/BotInput.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kAssets = FRUITRUN_SOURCE_DIR "/assets";
/// "1-1" to "6-4", in order.
std::vector<std::string> Levels() {
    std::vector<std::string> out;
    for (int stage = 1; stage <= 6; ++stage)
        for (int level = 1; level <= 4; ++level)
            out.push_back(std::to_string(stage) + "-" + std::to_string(level));
    return out;
}

fs::path BotOf(const std::string& level) {
    return fs::path(kAssets) / "levels" / (level + ".input");
}

/// A data folder of the benchmark's own, emptied so each run starts a new game.
fs::path DataDir(const std::string& level) {
    fs::path dir = fs::temp_directory_path() / ("fruitrun-" + level + "-bench");
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void LoadToFirstFrame(benchmark::State& state, const std::string& level) {
    engine::Engine engine({kAssets, DataDir(level), false});
    engine::InstallEngineModules(engine, engine::Backend::Headless);
    game::RegisterGame(engine);
    engine.LoadScene(level);  // templates and sprites are read once per process, as in the game
    for (auto _ : state) {
        engine.LoadScene(level);
        engine.Frame(engine::Engine::kHeadlessFrame);
    }
    state.counters["objects"] = double(engine.scene().ObjectCount());
}

void BotPlay(benchmark::State& state, const std::string& level, int clears) {
    int64_t frames = 0;
    std::unique_ptr<engine::Engine> running;
    for (auto _ : state) {
        // Each play starts the game afresh: a new engine, no save record, no keys held.
        state.PauseTiming();
        running.reset();
        game::ResetSharedState();  // as a new process starts
        running = std::make_unique<engine::Engine>(engine::Engine::Options{kAssets, DataDir(level), false});
        engine::Engine& engine = *running;
        engine::InstallEngineModules(engine, engine::Backend::Headless);
        game::RegisterGame(engine);
        // A headless run draws no picture nobody sees (fruitrun --headless without --screenshot).
        if (auto* rs = engine.scene().System<engine::RenderSystem>()) rs->SetDrawing(false);
        engine.LoadScene(level);
        std::string error;
        auto script =
            app::InputScript::Load(BotOf(level).string(), error);  // a script plays once, from frame 0
        if (!script) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.ResumeTiming();
        // The frames up to a little after the level is cleared: the run on to the tally is not
        // play. The bot's comment names the frame it reaches the exit; a boss's defeat clears
        // the level a little later, so up to 10 s more are allowed for it.
        int frame = 0;
        for (int after = 0; frame < clears + 600 && after < 10; ++frame) {
            if (auto* input = engine.scene().System<engine::Input>())
                script->Apply(frame, input->device(), 270);
            engine.Frame(engine::Engine::kHeadlessFrame);
            if (game::PlayerController::levelCleared) ++after;
        }
        frames += frame;
        if (!game::PlayerController::levelCleared || game::PlayerController::isDead) {
            state.SkipWithError("the bot did not clear the level");
            return;
        }
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

// One pair of benchmarks per level that has its scene and its bot.
const bool kRegistered = [] {
    for (const std::string& name : Levels()) {
        const int clears = testing_support::BotClearingFrame(BotOf(name));
        if (clears < 0 || !fs::exists(fs::path(kAssets) / "scenes" / (name + ".json"))) continue;
        benchmark::RegisterBenchmark(("BM_LevelLoadToFirstFrame/" + name).c_str(), LoadToFirstFrame, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_LevelBotPlay/" + name).c_str(), BotPlay, name, clears)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    return true;
}();

}  // namespace
