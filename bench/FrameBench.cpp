// A frame of 1,000 objects, each with one trivial per-frame behaviour and one waiting step
// routine; and finding objects by tag among many.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0;
    void Update() override { angle += 90.0f * scene().time().deltaTime; }
};

engine::Routine Idle() {
    for (;;) co_await engine::Wait(0.5f);
}

// Arg 0: the core alone; arg 1: with every engine module's headless systems installed
// (physics, input, rendering into the draw list, audio, canvas), as the game runs.
void BM_FrameOf1000Objects(benchmark::State& state) {
    engine::Engine engine({FRUITRUN_SOURCE_DIR "/tests/fixtures/core", {}, false});
    if (state.range(0)) engine::InstallEngineModules(engine, engine::Backend::Headless);
    engine::Scene& scene = engine.scene();
    for (int i = 0; i < 1000; ++i) {
        auto& o = scene.CreateObject("Object" + std::to_string(i));
        auto& s = o.AddComponent<Spinner>();
        s.StartRoutine("Idle", Idle());
    }
    engine.RunFrames(2);
    for (auto _ : state) engine.Frame(engine::Engine::kHeadlessFrame);
    state.counters["us_per_frame"] = benchmark::Counter(
        double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_FrameOf1000Objects)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FindByTag(benchmark::State& state) {
    engine::Engine engine({FRUITRUN_SOURCE_DIR "/tests/fixtures/core", {}, false});
    engine::Scene& scene = engine.scene();
    for (int i = 0; i < 10000; ++i) scene.CreateObject("Filler").SetTag(i % 2 ? "Ground" : "Fruit");
    for (int i = 0; i < state.range(0); ++i) scene.CreateObject("Pig").SetTag("Enemy");
    for (auto _ : state) benchmark::DoNotOptimize(scene.FindGameObjectsWithTag("Enemy"));
}
BENCHMARK(BM_FindByTag)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kNanosecond);

}  // namespace
