// A template of several objects (a group, like a level's shell) placed by a scene: its objects
// become the scene's roots, read as the scene's own, with the scene's overrides in them; a
// wrong override refuses the scene naming the file, the object and the field.
#include <gtest/gtest.h>

#include "tests/engine/core/Probe.h"
#include "tests/engine/data/RefusedScene.h"
#include "tests/support/SceneRunner.h"

using core_tests::Probe;
using testing_support::SceneRunner;

namespace {

struct GroupTest : ::testing::Test {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/core"};
    GroupTest() { Probe::Register(runner.engine().registry()); }
    std::vector<Probe*> Probes(const char* path) { return runner.Find(path)->GetComponents<Probe>(); }
};

TEST_F(GroupTest, ItsObjectsAreTheScenesRootsWithTheOverridesIn) {
    ASSERT_TRUE(runner.Load("WithGroup"));
    std::vector<std::string> roots;
    for (engine::GameObject* r : runner.scene().Roots()) roots.push_back(r->name());
    EXPECT_EQ(roots, (std::vector<std::string>{"Left", "Right", "Sign", "Outside"}))
        << "in the group's order";

    // The group's own values stay where no override touches them.
    EXPECT_EQ(Probes("Left")[0]->label, "left");
    EXPECT_FLOAT_EQ(Probes("Left")[0]->speed, 2);
    EXPECT_FLOAT_EQ(runner.Find("Right")->transform().position().x, 1);
    // "index" picks the second probe of "Right"; the first keeps its label.
    ASSERT_EQ(Probes("Right").size(), 2u);
    EXPECT_EQ(Probes("Right")[0]->label, "first");
    EXPECT_EQ(Probes("Right")[1]->label, "second, set");
    EXPECT_EQ(Probes("Right")[1]->peer.Get(), runner.Find("Left")) << "a reference inside the group";
    // References cross between the group and the scene both ways, by the objects' own paths.
    engine::GameObject* outside = runner.Find("Outside");
    EXPECT_EQ(Probes("Left")[0]->peer.Get(), outside);
    EXPECT_EQ(Probes("Right/Hand")[0]->peer.Get(), outside)
        << "an override's reference names the scene's object";
    EXPECT_EQ(outside->GetComponent<Probe>()->peer.Get(), runner.Find("Right/Hand"));
    // A template placed in the group takes overrides aimed through it, on its children too.
    EXPECT_EQ(Probes("Sign/Text")[0]->label, "sign text");
    EXPECT_FALSE(Probes("Sign")[0]->enabled());
    EXPECT_EQ(Probes("Sign")[0]->label, "label");
}

TEST_F(GroupTest, EveryPlacementStartsFromTheGroupFile) {
    // Overrides written into one scene's copy must not reach the next scene that places it.
    ASSERT_TRUE(runner.Load("WithGroup"));
    ASSERT_TRUE(runner.Load("WithGroupPlain"));
    EXPECT_EQ(Probes("Right")[1]->label, "second");
    EXPECT_EQ(Probes("Sign/Text")[0]->label, "text");
}

struct BadGroupCase {
    const char* scene;
    std::vector<const char*> fragments;
};

class BadGroups : public ::testing::TestWithParam<BadGroupCase> {};

TEST_P(BadGroups, AreRefusedWithThePlaceNamed) {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/core"};
    Probe::Register(runner.engine().registry());
    ASSERT_TRUE(runner.Load("Empty"));
    data_tests::ExpectRefusedWithThePlaceNamed(runner, GetParam().scene, GetParam().fragments);
    EXPECT_EQ(runner.engine().activeSceneName(), "Empty");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadGroups,
    ::testing::Values(
        BadGroupCase{"BadGroupObject",
                     {"object \"Pair\"", "override of \"Right/Foot\"", "no object \"Right/Foot\""}},
        BadGroupCase{"BadGroupField", {"object \"Pair\"", "override of \"Left\"", "unknown field \"lable\""}},
        BadGroupCase{"BadGroupIndex", {"override of \"Right\"", "component \"Probe\"", "number 2"}},
        BadGroupCase{"BadGroupType", {"object \"Left\"", "field \"speed\"", "expected a number"}},
        BadGroupCase{"BadGroupKey", {"object \"Pair\"", "only \"overrides\", not \"name\""}},
        BadGroupCase{"BadGroupNoObject", {"object \"Pair\"", "names its \"object\""}},
        BadGroupCase{
            "BadGroupInside",
            {"template \"BrokenPair\"", "BrokenPair.json", "object \"Left\"", "unknown field \"lable\""}},
        BadGroupCase{"BadGroupSpawned",
                     {"object \"Spawner\"", "field \"spawn\"", "placed only by a scene file"}},
        BadGroupCase{"BadGroupInner", {"object \"Sign\"", "template \"Label\" has no object \"Nope\""}},
        BadGroupCase{"BadOverridePath",
                     {"object \"Placed\"", "override of \"Probe\" on \"Txet\"", "no object"}},
        BadGroupCase{"BadOverrideIndex", {"object \"Placed\"", "1 such component(s), none numbered 1"}}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
