// A frame of play with 50 awake enemies of every kind, against the same frame without them,
// and the enemies' own per-frame steps alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"
#include "game/Register.h"
#include "game/player/PlayerController.h"

namespace {

std::unique_ptr<engine::Engine> MakeField() {
    auto engine = std::make_unique<engine::Engine>(
        engine::Engine::Options{FRUITRUN_SOURCE_DIR "/tests/fixtures/enemies", {}, false});
    engine::InstallEngineModules(*engine, engine::Backend::Headless);
    game::RegisterGame(*engine);
    engine->LoadScene("Field");
    engine->RunFrames(1);
    // The hero far away, so that no enemy reaches him.
    engine->scene().Find("Hero")->transform().SetPosition({-90, 0.13f, 0});
    return engine;
}

/// 50 awake enemies, 0.4 units apart as a level spaces them: walkers, hoppers, flyers,
/// jumpers, bouncers, skulls and snakes. The view stands at their right end, so all are awake.
std::vector<engine::Component*> AddEnemies(engine::Engine& engine) {
    const char* kinds[] = {"Pig",     "Snail",     "Bat",   "Crow",  "Frog",
                           "Octopus", "Swordfish", "Skull", "Snake", "Pig"};
    std::vector<engine::Component*> enemies;
    for (int i = 0; i < 50; ++i) {
        const engine::Template* t = engine.templates().Load(kinds[i % 10]);
        float x = 0.5f + 0.4f * float(i);
        float y = i % 10 == 2 || i % 10 == 3 ? 1.2f : 0.01f;
        engine::GameObject& o = engine.scene().Instantiate(*t, {x, y, 0});
        enemies.push_back(o.components().back().get());
    }
    engine::GameObject* camera = engine.scene().FindWithTag("MainCamera");
    camera->transform().SetPosition({18, 0.9f, -10});
    engine.RunFrames(2);
    return enemies;
}

void BM_FrameWithoutEnemies(benchmark::State& state) {
    auto engine = MakeField();
    for (auto _ : state) {
        game::PlayerController::vitalityCount = 11;
        engine->RunFrames(1);
    }
}
BENCHMARK(BM_FrameWithoutEnemies)->Unit(benchmark::kMicrosecond);

void BM_FrameWith50Enemies(benchmark::State& state) {
    auto engine = MakeField();
    AddEnemies(*engine);
    for (auto _ : state) {
        game::PlayerController::vitalityCount = 11;
        engine->RunFrames(1);
    }
}
BENCHMARK(BM_FrameWith50Enemies)->Unit(benchmark::kMicrosecond);

// The enemies' own per-frame steps, as the frame's update phase calls them.
void BM_UpdateOf50Enemies(benchmark::State& state) {
    auto engine = MakeField();
    std::vector<engine::Component*> enemies = AddEnemies(*engine);
    for (auto _ : state) {
        for (engine::Component* c : enemies) c->Update();
        state.PauseTiming();
        engine->RunFrames(1);  // physics, routines and animation move on as in play
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UpdateOf50Enemies)->Unit(benchmark::kMicrosecond);

}  // namespace
