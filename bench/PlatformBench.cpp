// A frame of play with the hero riding a moving platform among seven more (solid and one-way,
// going up and down, to and fro and round) and a spawner's lift, against the same frame
// without them, and the platforms' own per-frame steps alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"
#include "game/Register.h"
#include "game/level/MovingPlatform.h"
#include "game/player/PlayerController.h"

namespace {

std::unique_ptr<engine::Engine> MakeLevel() {
    auto engine = std::make_unique<engine::Engine>(
        engine::Engine::Options{FRUITRUN_SOURCE_DIR "/tests/fixtures/level", {}, false});
    engine::InstallEngineModules(*engine, engine::Backend::Headless);
    game::RegisterGame(*engine);
    engine->LoadScene("Platforms");
    engine->RunFrames(1);
    return engine;
}

game::MovingPlatform& Add(engine::Engine& engine, const char* name, float x, float y, engine::Vector3 path,
                          bool cyclic = false) {
    engine::GameObject& o = engine.scene().Instantiate(*engine.templates().Load(name), {x, y, 0});
    auto& p = *o.GetComponent<game::MovingPlatform>();
    p.localWaypoints = {{0, 0, 0}, path};
    if (cyclic) p.localWaypoints.push_back({0, path.y, 0});
    p.cyclic = cyclic;
    p.speed = 0.5f;
    p.waitTime = 0.3f;
    p.easeAmount = 1;
    return p;
}

/// The hero on a platform going to and fro, seven more about him, a spawner beside them.
std::vector<game::MovingPlatform*> AddPlatforms(engine::Engine& engine) {
    std::vector<game::MovingPlatform*> all;
    all.push_back(&Add(engine, "Platform", 2, 0.5f, {1, 0, 0}));
    all.push_back(&Add(engine, "Platform", 4, 0.5f, {0, 1, 0}));
    all.push_back(&Add(engine, "Platform", 5, 1, {0.8f, 0.8f, 0}, true));
    all.push_back(&Add(engine, "Platform", 7, 1.5f, {0, -1, 0}));
    all.push_back(&Add(engine, "OneWayPlatform", 8, 0.5f, {0, 0.6f, 0}));
    all.push_back(&Add(engine, "OneWayPlatform", 9, 0.8f, {0.6f, 0, 0}));
    all.push_back(&Add(engine, "Platform", 10.5f, 0.4f, {-0.5f, 0.5f, 0}));
    all.push_back(&Add(engine, "Platform", 12, 1.2f, {0, 0.4f, 0}));
    engine.scene().Instantiate(*engine.templates().Load("Spawner"), {14, 0.3f, 0});
    engine.RunFrames(1);
    engine::GameObject* hero = engine.scene().Find("Hero");
    hero->transform().SetPosition({2, 0.55f + 0.13f, 0});
    engine.RunFrames(2);
    return all;
}

void Frame(engine::Engine& engine) {
    game::PlayerController::vitalityCount = 11;
    engine.RunFrames(1);
}

void BM_FrameWithoutPlatforms(benchmark::State& state) {
    auto engine = MakeLevel();
    for (auto _ : state) Frame(*engine);
}
BENCHMARK(BM_FrameWithoutPlatforms)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTheHeroRidingAPlatformAmongEight(benchmark::State& state) {
    auto engine = MakeLevel();
    AddPlatforms(*engine);
    for (auto _ : state) Frame(*engine);
    engine::GameObject* hero = engine->scene().Find("Hero");
    state.counters["heroY"] = hero->transform().position().y;  // about 0.68: still riding
}
BENCHMARK(BM_FrameWithTheHeroRidingAPlatformAmongEight)->Unit(benchmark::kMicrosecond);

// The platforms' own per-frame steps (rays, passengers, the move), as the update phase calls them.
void BM_UpdateOfEightPlatforms(benchmark::State& state) {
    auto engine = MakeLevel();
    std::vector<game::MovingPlatform*> platforms = AddPlatforms(*engine);
    for (auto _ : state) {
        for (game::MovingPlatform* p : platforms) p->Update();
        state.PauseTiming();
        Frame(*engine);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UpdateOfEightPlatforms)->Unit(benchmark::kMicrosecond);

}  // namespace
