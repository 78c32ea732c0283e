// The user interface's share of a frame: laying out and drawing the demo menu (about 200
// glyph and widget quads), and a frame in which two fingers tap buttons. Audio: a frame
// with every mixer channel sounding.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"
#include "engine/ui/UiSystem.h"

namespace {

// The two frames run here, outside the timed loops, so the cost of the scene's first frames stays
// out of the measurements.
std::unique_ptr<engine::Engine> MenuEngine() {
    auto engine =
        std::make_unique<engine::Engine>(engine::Engine::Options{FRUITRUN_SOURCE_DIR "/assets", {}, false});
    engine::InstallEngineModules(*engine, engine::Backend::Headless);
    engine->LoadScene("DemoMenu");
    engine->RunFrames(2);
    return engine;
}

void PerFrame(benchmark::State& state) {
    // Rate and invert together give time per iteration: 1000 iterations in 0.5 s make 0.5 / 1000 =
    // 0.0005 s, shown as 500u. Call this after the loop, since iterations() is still 0 before it.
    state.counters["us_per_frame"] = benchmark::Counter(
        double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
}

void BM_MenuLayoutAndDraw(benchmark::State& state) {
    auto engine = MenuEngine();
    auto& ui = *engine->scene().System<engine::UiSystem>();
    engine::DrawList list;
    for (auto _ : state) {
        // The one list is reused, so without this the quads would pile up and the count reported
        // below would grow with the iterations.
        list.Clear();
        ui.Draw(list);
        benchmark::DoNotOptimize(list.screen().data());
    }
    state.counters["quads"] = double(list.screen().size());
    PerFrame(state);
}
BENCHMARK(BM_MenuLayoutAndDraw)->Unit(benchmark::kMicrosecond);

void BM_MenuFrameWithTwoTaps(benchmark::State& state) {
    auto engine = MenuEngine();
    auto& pointers = engine->scene().System<engine::UiSystem>()->pointers();
    for (auto _ : state) {
        // Both fingers are down before either lifts, told apart by the ids 1 and 2, and one frame
        // then handles both whole taps.
        pointers.Down(1, {240, 175});  // "New game"
        pointers.Down(2, {240, 111});  // "Settings"
        pointers.Up(1, {240, 175});
        pointers.Up(2, {240, 111});
        engine->Frame(engine::Engine::kHeadlessFrame);
    }
    PerFrame(state);
}
BENCHMARK(BM_MenuFrameWithTwoTaps)->Unit(benchmark::kMicrosecond);

void BM_FrameWithEveryChannelSounding(benchmark::State& state) {
    engine::Engine engine({FRUITRUN_SOURCE_DIR "/tests/fixtures/ui", {}, false});
    engine::InstallEngineModules(engine, engine::Backend::Headless);
    const auto* clip = engine.assets().Load<engine::AudioClip>("half");
    auto& source = engine.scene().CreateObject("Speaker").AddComponent<engine::AudioSource>();
    source.clip = clip;
    // Must precede Play, which copies the flag into the voice it starts.
    source.loop = true;
    source.Play();
    // Play holds one channel and i runs from 1 to 31, so 1 + 31 = 32 fills the mixer.
    for (int i = 1; i < 32; ++i) source.PlayOneShot(clip);
    for (auto _ : state) {
        if (!source.isPlaying()) source.Play();
        engine.Frame(engine::Engine::kHeadlessFrame);
    }
    PerFrame(state);
}
BENCHMARK(BM_FrameWithEveryChannelSounding)->Unit(benchmark::kMicrosecond);

}  // namespace
