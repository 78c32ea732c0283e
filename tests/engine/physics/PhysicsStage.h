/*
 * Loads a named fixture scene and hands tests one-line ways to fill it and to run it by physics
 * steps. A test usually calls Object first, hangs Box, Body and Probe on the object it gets back,
 * then steps and reads the probes. scene() and world() ask the runner anew on each call, so a
 * later Load needs no change here, but references to objects taken before it must be dropped.
 */
#pragma once
// A headless engine on the physics fixtures with an empty scene, and short ways to put
// bodies and colliders into it from a test.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/ContactProbe.h"
#include "tests/support/SceneRunner.h"

namespace physics_tests {

inline std::filesystem::path FixturesDir() {
    return testing_support::SourceDir() / "tests/fixtures/physics";
}

class PhysicsStage {
public:
    explicit PhysicsStage(const std::string& sceneName = "Empty") : runner(FixturesDir()) {
        ContactProbe::Register(runner.engine().registry());
        runner.Load(sceneName);
    }

    engine::Scene& scene() { return runner.scene(); }
    engine::PhysicsWorld& world() { return *scene().System<engine::PhysicsWorld>(); }
    int Layer(const char* name) { return scene().layers().NameToLayer(name); }

    engine::GameObject& Object(const std::string& name, engine::Vector2 position,
                               const char* layer = "Default") {
        engine::GameObject& o = scene().CreateObject(name);
        o.transform().SetPosition(position);
        o.SetLayer(Layer(layer));
        return o;
    }
    engine::BoxCollider2D& Box(engine::GameObject& o, engine::Vector2 size, bool trigger = false) {
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }
    // Gravity is off unless asked for, so a dynamic body stays where the test put it.
    engine::Rigidbody2D& Body(engine::GameObject& o, engine::BodyType type, float gravityScale = 0) {
        auto& rb = o.AddComponent<engine::Rigidbody2D>();
        rb.SetBodyType(type);
        rb.SetGravityScale(gravityScale);
        return rb;
    }
    ContactProbe& Probe(engine::GameObject& o) { return o.AddComponent<ContactProbe>(); }

    /// Runs frames until exactly one more physics step has happened.
    void StepOnce() {
        uint64_t before = world().stepCount();
        // A frame may run no step, so frames are tried one at a time; the limit of ten makes a
        // world that never steps fail the check below instead of looping for ever.
        for (int i = 0; i < 10 && world().stepCount() == before; ++i) runner.Frames(1);
        ASSERT_EQ(world().stepCount(), before + 1) << "one frame ran more than one physics step";
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) StepOnce();
    }

    testing_support::SceneRunner runner;
};

}  // namespace physics_tests
