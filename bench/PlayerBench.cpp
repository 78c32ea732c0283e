// One move of the raycast box in a level of 500 colliders, and one save of the record.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"
#include "game/Register.h"
#include "game/player/Controller2D.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveManager.h"

namespace {

std::unique_ptr<engine::Engine> MakeEngine(const char* fixtures, const std::filesystem::path& data) {
    auto engine = std::make_unique<engine::Engine>(
        engine::Engine::Options{std::string(FRUITRUN_SOURCE_DIR "/tests/fixtures/") + fixtures, data, false});
    engine::InstallEngineModules(*engine, engine::Backend::Headless);
    game::RegisterGame(*engine);
    return engine;
}

void BM_Controller2DMove(benchmark::State& state) {
    auto engine = MakeEngine("player", {});
    engine->LoadScene("Level500");
    engine->RunFrames(1);
    auto* box = engine->scene().Find("Box")->GetComponent<game::Controller2D>();
    float dir = 1;
    for (auto _ : state) {
        // Walk to and fro over ground, ledges and slopes, falling as the hero does.
        box->Move({0.025f * dir, -0.02f, 0});
        float x = box->transform().position().x;
        if (x > 390) dir = -1;
        if (x < 10) dir = 1;
    }
}
BENCHMARK(BM_Controller2DMove)->Unit(benchmark::kMicrosecond);

void BM_SaveGame(benchmark::State& state) {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "fruitrun-bench-save";
    std::filesystem::create_directories(data);
    auto engine = MakeEngine("progress", data);
    engine->LoadScene("Level");
    engine->RunFrames(1);
    auto* save = engine->scene().Find("Canvas")->GetComponent<game::SaveManager>();
    for (auto _ : state) {
        save->score += 10;  // a changed record: the file is written each time
        game::SaveData::SaveGame(*save);
    }
    engine.reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

}  // namespace
