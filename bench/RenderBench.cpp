// Drawing 500 sprites a frame, the way a busy level does: tiles, items and enemies spread
// over and around the view, one in five animated, in mixed sorting orders. Measured as the
// frame's draw-list build alone (what the window pays before the GPU takes over), with the
// software rasteriser on top (what a headless screenshot pays), and the rasteriser alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"

namespace {

constexpr int kSprites = 500;

std::unique_ptr<engine::Engine> MakeLevel() {
    auto engine =
        std::make_unique<engine::Engine>(engine::Engine::Options{FRUITRUN_SOURCE_DIR "/assets", {}, false});
    engine::InstallEngineModules(*engine, engine::Backend::Headless);
    engine::Scene& scene = engine->scene();
    auto& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>().orthographicSize = 1.35f;

    engine::AssetStore& assets = engine->assets();
    const char* names[] = {
        "stage1_tiles/ground_top", "stage1_tiles/ground", "items/fruit_50", "items/fruit_100",
        "enemies/pig_walk_0",      "stage1_sky/cloud",    "items/heart"};
    const auto* hero = assets.Load<engine::AnimatorController>("DemoHero");
    for (int i = 0; i < kSprites; ++i) {
        auto& o = scene.CreateObject("Sprite");
        // A grid a little wider than the view (4.8 x 2.7 units), so some are culled.
        o.transform().SetPosition({-2.8f + float(i % 25) * 0.23f, -1.5f + float(i / 25) * 0.16f, 0});
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.sortingOrder = (i * 7) % 11 - 5;
        if (i % 5 == 0) {
            r.sprite = assets.Load<engine::Sprite>("hero/idle_0");
            o.AddComponent<engine::Animator>().controller = hero;
        } else {
            r.sprite = assets.Load<engine::Sprite>(names[i % 7]);
        }
        if (i % 9 == 0) r.color.a = 0.6f;
        if (i % 4 == 0) o.transform().SetLocalScale({-1, 1, 1});
    }
    engine->RunFrames(2);
    return engine;
}

void ReportFrames(benchmark::State& state) {
    state.counters["us_per_frame"] = benchmark::Counter(
        double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
    state.SetItemsProcessed(state.iterations() * kSprites);
}

void BM_Frame500Sprites_DrawListBuild(benchmark::State& state) {
    auto engine = MakeLevel();
    for (auto _ : state) engine->Frame(engine::Engine::kHeadlessFrame);
    auto& list = engine->scene().System<engine::RenderSystem>()->drawList();
    state.counters["quads_drawn"] = double(list.world().size());
    ReportFrames(state);
}
BENCHMARK(BM_Frame500Sprites_DrawListBuild)->Unit(benchmark::kMicrosecond);

void BM_Frame500Sprites_DrawListBuildAndSoftwareRaster(benchmark::State& state) {
    auto engine = MakeLevel();
    auto& list = engine->scene().System<engine::RenderSystem>()->drawList();
    engine::SoftwareRasterizer raster;
    for (auto _ : state) {
        engine->Frame(engine::Engine::kHeadlessFrame);
        raster.Render(list);
        benchmark::DoNotOptimize(raster.pixels().data());
    }
    ReportFrames(state);
}
BENCHMARK(BM_Frame500Sprites_DrawListBuildAndSoftwareRaster)->Unit(benchmark::kMicrosecond);

void BM_SoftwareRaster500Sprites(benchmark::State& state) {
    auto engine = MakeLevel();
    auto& list = engine->scene().System<engine::RenderSystem>()->drawList();
    engine::SoftwareRasterizer raster;
    for (auto _ : state) {
        raster.Render(list);
        benchmark::DoNotOptimize(raster.pixels().data());
    }
    ReportFrames(state);
}
BENCHMARK(BM_SoftwareRaster500Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
