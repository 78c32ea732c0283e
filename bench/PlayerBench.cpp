// One move of the raycast box and one frame of the hero in a level of 500 colliders, and one
// save of the record.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"
#include "game/Register.h"
#include "game/controls/Controls.h"
#include "game/player/Controller2D.h"
#include "game/player/PlayerController.h"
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

/// The hero of the player fixtures, running to and fro over the level of 500 colliders.
game::PlayerController* AddHero(engine::Engine& engine) {
    const engine::Template* hero = engine.templates().Load("Hero");
    if (!hero) return nullptr;
    engine::GameObject& object = engine.scene().Instantiate(*hero, {20, 1.2f, 0});
    engine.RunFrames(2);
    return object.GetComponent<game::PlayerController>();
}

void RunToAndFro(game::PlayerController& hero) {
    float x = hero.transform().position().x;
    if (x > 390) game::Controls::dirRight = false, game::Controls::dirLeft = true;
    if (x < 10) game::Controls::dirLeft = false, game::Controls::dirRight = true;
    game::PlayerController::vitalityCount = 11;  // he never runs out here
}

// The hero's own per-frame step: input, movement settings, jump and springboard checks, the
// eased run speed, gravity, the raycast move, animation flags, the throw check, vitality and
// lives.
void BM_HeroFrame(benchmark::State& state) {
    auto engine = MakeEngine("player", {});
    engine->LoadScene("Level500");
    game::PlayerController* hero = AddHero(*engine);
    if (!hero) {
        state.SkipWithError("no Hero template");
        return;
    }
    game::Controls::dirRight = true;
    int grounded = 0;
    for (auto _ : state) {
        hero->Update();
        RunToAndFro(*hero);
        grounded += hero->controller->collisions.below;
    }
    // Shows the run was a run over the ground, not a fall out of the level.
    state.counters["grounded"] = benchmark::Counter(double(grounded), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeroFrame)->Unit(benchmark::kMicrosecond);

// A whole engine frame of that level with the hero in it (physics step, trigger pass, every
// phase), for comparison.
void BM_EngineFrameWithHero(benchmark::State& state) {
    auto engine = MakeEngine("player", {});
    engine->LoadScene("Level500");
    game::PlayerController* hero = AddHero(*engine);
    if (!hero) {
        state.SkipWithError("no Hero template");
        return;
    }
    game::Controls::dirRight = true;
    for (auto _ : state) {
        engine->RunFrames(1);
        RunToAndFro(*hero);
    }
}
BENCHMARK(BM_EngineFrameWithHero)->Unit(benchmark::kMicrosecond);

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
