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
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"

namespace {

// The enemy tests' field scene, played with the project's own templates.
std::unique_ptr<engine::Engine> MakeField() {
    auto engine =
        std::make_unique<engine::Engine>(engine::Engine::Options{FRUITRUN_SOURCE_DIR "/assets", {}, false});
    engine::InstallEngineModules(*engine, engine::Backend::Headless);
    game::RegisterGame(*engine);
    engine->LoadSceneFile(FRUITRUN_SOURCE_DIR "/tests/fixtures/enemies/scenes/Field.json");
    engine->RunFrames(1);
    // The hero far away, so that no enemy reaches him.
    engine->scene().Find("Hero")->transform().SetPosition({-90, 0.13f, 0});
    return engine;
}

/// 50 awake enemies, 0.4 units apart as a level spaces them, of every enemy template in turn
/// (walkers, hoppers, flyers, jumpers, bouncers, skulls, snakes, spiders: whatever templates
/// there are), each on the ground. The view stands at their right end, so all are awake.
std::vector<engine::Component*> AddEnemies(engine::Engine& engine) {
    std::vector<std::string> kinds = engine.templates().NamesWithRootOf(typeid(game::EnemyController));
    std::vector<engine::Component*> enemies;
    for (size_t i = 0; i < 50; ++i) {
        const engine::Template* t = engine.templates().Load(kinds[i % kinds.size()]);
        engine::GameObject& o = engine.scene().Instantiate(*t, {0.5f + 0.4f * float(i), 0.01f, 0});
        enemies.push_back(o.GetComponent<game::EnemyController>());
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
