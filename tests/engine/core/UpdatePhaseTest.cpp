// Which components the frame's update phases visit: those whose class (or a base below
// Component) writes an Update or a LateUpdate, however they were made, and no others.
#include <gtest/gtest.h>

#include <memory>

#include "engine/data/Registry.h"
#include "tests/support/SceneRunner.h"

namespace {

/// A base with no per-frame hook, as colliders and renderers are.
class Quiet : public engine::Component {
public:
    int starts = 0;
    void Start() override { ++starts; }
};

class Ticking : public Quiet {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class LateTicking : public Quiet {
public:
    int lateUpdates = 0;
    void LateUpdate() override { ++lateUpdates; }
};

TEST(UpdatePhase, EveryClassWithAnUpdateOrLateUpdateIsVisitedHoweverItIsMade) {
    testing_support::SceneRunner runner(testing_support::SourceDir() / "tests/fixtures/core");
    engine::Registry& registry = runner.engine().registry();
    registry.Register<Quiet>("Quiet");
    registry.Register<Ticking>("Ticking").Inherit<Quiet>();
    registry.Register<LateTicking>("LateTicking").Inherit<Quiet>();
    engine::GameObject& o = runner.scene().CreateObject("Holder");
    auto& added = o.AddComponent<Ticking>();
    auto& made = static_cast<Ticking&>(o.Attach(registry.Find("Ticking")->Make(), true));
    auto& late = static_cast<LateTicking&>(o.Attach(registry.Find("LateTicking")->Make(), true));
    // Made without the engine's factories: still visited, since its class cannot be told.
    auto& plain = static_cast<Ticking&>(o.Attach(std::make_unique<Ticking>(), true));
    auto& quiet = o.AddComponent<Quiet>();
    runner.Frames(3);
    EXPECT_EQ(added.updates, 3);
    EXPECT_EQ(made.updates, 3);
    EXPECT_EQ(late.lateUpdates, 3);
    EXPECT_EQ(plain.updates, 3);
    EXPECT_EQ(quiet.starts, 1) << "a class without per-frame hooks still starts";
}

}  // namespace
