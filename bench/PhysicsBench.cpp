// The physics a level costs: one short ray cast (the hero's mover casts about ten per frame,
// each moving platform as many again) in a level-sized world of 500 colliders, and one
// physics step of that world through the engine against the same world stepped by Box2D
// alone. The engine's step adds the transform sync and write-back, its own trigger pass for
// the pairs Box2D skips (kinematic enemies and moved platforms against fruit), and the
// contact calls.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/InstallPhysics.h"

namespace {

constexpr float kStep = 0.02f;

// One description of the level, built twice: as scene objects and as raw Box2D bodies.
struct Piece {
    enum Kind { Ground, Fruit, Slope, Crate, Enemy, Platform } kind;
    float x, y, w, h;
};

std::vector<Piece> Level() {
    std::vector<Piece> level;
    for (int i = 0; i < 300; ++i) level.push_back({Piece::Ground, float(i), -0.5f, 1, 1});  // ground tiles
    for (int i = 0; i < 50; ++i) level.push_back({Piece::Ground, 3.0f + 6 * i, 2.0f + float(i % 3), 2, 0.3f});
    for (int i = 0; i < 60; ++i) level.push_back({Piece::Fruit, 2.5f + 5 * i, 0.5f, 0.3f, 0.3f});
    for (int i = 0; i < 20; ++i) level.push_back({Piece::Slope, 10.0f + 15 * i, 0, 1, 0.5f});
    for (int i = 0; i < 40; ++i) level.push_back({Piece::Crate, 1.2f + 7.5f * i, 0.2f, 0.4f, 0.4f});
    for (int i = 0; i < 20; ++i) level.push_back({Piece::Enemy, 4.0f + 15 * i, 0.5f, 0.4f, 0.4f});
    for (int i = 0; i < 10; ++i) level.push_back({Piece::Platform, 20.0f + 30 * i, 4.5f, 1.5f, 0.25f});
    return level;
}

// Enemies pace back and forth at 1 unit/s; platforms sway; both the same in both worlds.
float EnemySpeed(uint64_t step) {
    return (step / 150) % 2 ? -1.0f : 1.0f;
}
float PlatformX(const Piece& p, uint64_t step) {
    return p.x + std::sin(float(step) * 0.05f) * 2;
}

struct EngineLevel {
    engine::Engine engine{{FRUITRUN_SOURCE_DIR "/tests/fixtures/physics", {}, false}};
    std::vector<engine::Rigidbody2D*> enemies;
    std::vector<std::pair<engine::Transform*, Piece>> platforms;
    uint64_t steps = 0;

    EngineLevel() {
        engine::InstallPhysics(engine);
        engine.LoadScene("Empty");
        engine::Scene& scene = engine.scene();
        for (const Piece& p : Level()) {
            auto& o = scene.CreateObject("Piece");
            o.transform().SetPosition({p.x, p.y, 0});
            if (p.kind == Piece::Slope) {
                o.AddComponent<engine::PolygonCollider2D>().SetPoints({{-p.w, 0}, {p.w, 0}, {p.w, p.h}});
                continue;
            }
            auto& box = o.AddComponent<engine::BoxCollider2D>();
            box.SetSize({p.w, p.h});
            box.SetTrigger(p.kind == Piece::Fruit);
            if (p.kind == Piece::Crate) o.AddComponent<engine::Rigidbody2D>();
            if (p.kind == Piece::Enemy) {
                auto& rb = o.AddComponent<engine::Rigidbody2D>();
                rb.SetBodyType(engine::BodyType::Kinematic);
                enemies.push_back(&rb);
            }
            if (p.kind == Piece::Platform) platforms.push_back({&o.transform(), p});
        }
        for (int i = 0; i < 200; ++i) Step();  // crates settle and sleep
    }
    engine::PhysicsWorld& world() { return *engine.scene().System<engine::PhysicsWorld>(); }
    void Step() {
        // What game code does between steps: walk the enemies, move the platforms.
        for (auto* rb : enemies) rb->SetVelocity({EnemySpeed(steps), 0});
        for (auto& [t, p] : platforms) t->SetPosition({PlatformX(p, steps), p.y, 0});
        world().OnFixedStep(kStep);
        ++steps;
    }
};

struct RawLevel {
    b2World world{{0, -9.81f}};
    b2ContactListener listener;
    std::vector<b2Body*> enemies;
    std::vector<std::pair<b2Body*, Piece>> platforms;
    uint64_t steps = 0;

    RawLevel() {
        world.SetContactListener(&listener);
        for (const Piece& p : Level()) {
            b2BodyDef def;
            def.position = {p.x, p.y};
            if (p.kind == Piece::Crate) def.type = b2_dynamicBody;
            if (p.kind == Piece::Enemy || p.kind == Piece::Platform) def.type = b2_kinematicBody;
            b2Body* body = world.CreateBody(&def);
            b2PolygonShape shape;
            if (p.kind == Piece::Slope) {
                b2Vec2 points[3] = {{-p.w, 0}, {p.w, 0}, {p.w, p.h}};
                shape.Set(points, 3);
            } else {
                shape.SetAsBox(p.w / 2, p.h / 2);
            }
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 1;
            fd.friction = 0.4f;
            fd.isSensor = p.kind == Piece::Fruit;
            body->CreateFixture(&fd);
            if (p.kind == Piece::Enemy) enemies.push_back(body);
            if (p.kind == Piece::Platform) platforms.push_back({body, p});
        }
        for (int i = 0; i < 200; ++i) Step();
    }
    void Step() {
        for (b2Body* b : enemies) b->SetLinearVelocity({EnemySpeed(steps), 0});
        for (auto& [b, p] : platforms) {
            b->SetTransform({PlatformX(p, steps), p.y}, 0);
            b->SetAwake(true);
        }
        world.Step(kStep, 8, 3);
        ++steps;
    }
};

void BM_RaycastInLevel(benchmark::State& state) {
    EngineLevel level;
    engine::PhysicsWorld& world = level.world();
    uint32_t mask = level.engine.layers().GetMask("Default");
    // Short rays as the hero's mover casts them: down and sideways from just above the ground.
    std::vector<std::pair<engine::Vector2, engine::Vector2>> rays;
    for (int i = 0; i < 64; ++i)
        rays.push_back(
            {{4.7f * float(i), 0.3f + 0.01f * float(i % 7)}, {i % 2 ? 1.0f : 0.0f, i % 2 ? 0.0f : -1.0f}});
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const auto& [origin, direction] = rays[i++ & 63];
        hits += bool(world.Raycast(origin, direction, 0.5f, mask));
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hit_share"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_RaycastInLevel)->Unit(benchmark::kNanosecond);

void BM_StepThroughEngine(benchmark::State& state) {
    EngineLevel level;
    for (auto _ : state) level.Step();
    state.counters["contacts"] = double(level.world().contactCount());
}
BENCHMARK(BM_StepThroughEngine)->Unit(benchmark::kMicrosecond);

void BM_StepRawBox2D(benchmark::State& state) {
    RawLevel level;
    for (auto _ : state) level.Step();
    state.counters["contacts"] = double(level.world.GetContactCount());
}
BENCHMARK(BM_StepRawBox2D)->Unit(benchmark::kMicrosecond);

// Both worlds stepped in turn, so the ratio is taken under the same machine load.
void BM_EngineOverRawStep(benchmark::State& state) {
    EngineLevel ours;
    RawLevel raw;
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, rawTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        ours.Step();
        auto t1 = Clock::now();
        raw.Step();
        auto t2 = Clock::now();
        oursTime += t1 - t0;
        rawTime += t2 - t1;
    }
    double n = double(state.iterations());
    state.counters["engine_us"] = std::chrono::duration<double, std::micro>(oursTime).count() / n;
    state.counters["raw_us"] = std::chrono::duration<double, std::micro>(rawTime).count() / n;
    state.counters["ratio"] = double(oursTime.count()) / double(rawTime.count());
}
BENCHMARK(BM_EngineOverRawStep)->Unit(benchmark::kMicrosecond);

}  // namespace
