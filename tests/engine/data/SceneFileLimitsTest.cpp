// Files that once got through the scene reader and broke the engine afterwards: numbers past
// a float's range (they became infinities that the physics asserted on) and templates that
// hold an instance of themselves (making one never ended). Each is now refused whole, with
// the file and the object named, and the running scene stays.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/engine/data/ProjectFolder.h"
#include "tests/engine/data/RefusedScene.h"
#include "tests/support/SceneRunner.h"

using testing_support::SceneRunner;

namespace {

// A small project of its own, written for these tests: the cases are about file contents,
// and each reads best next to the expectation it breaks.
const std::map<std::string, std::string>& Files() {
    static const std::map<std::string, std::string> files = {
        {"scenes/Empty.json", R"({"objects": [{"name": "Lonely"}]})"},
        {"scenes/FarPosition.json",
         R"({"objects": [{"name": "Rock", "transform": {"position": [0, 1e100]},
             "components": [{"class": "Rigidbody2D"}, {"class": "CircleCollider2D"}]}]})"},
        {"scenes/FarRotation.json", R"({"objects": [{"name": "Rock", "transform": {"rotation": -1e39}}]})"},
        {"scenes/FarFloatField.json",
         R"({"objects": [{"name": "Eye", "components": [{"class": "Camera", "orthographicSize": 1e39}]}]})"},
        {"scenes/FarVectorField.json",
         R"({"objects": [{"name": "Box",
             "components": [{"class": "BoxCollider2D", "size": [1, -1e300]}]}]})"},
        {"scenes/SelfInstance.json", R"({"objects": [{"template": "Loop"}]})"},
        {"scenes/SelfChild.json", R"({"objects": [{"template": "Nest", "name": "Top"}]})"},
        {"scenes/EachOther.json", R"({"objects": [{"template": "Ping"}]})"},
        {"scenes/Pairs.json",
         R"({"objects": [{"template": "Pair", "name": "P1"}, {"template": "Pair", "name": "P2"}]})"},
        {"templates/Loop.json", R"({"name": "Loop", "template": "Loop"})"},
        {"templates/Nest.json", R"({"name": "Nest", "children": [{"name": "Inner", "template": "Nest"}]})"},
        {"templates/Ping.json", R"({"name": "Ping", "children": [{"template": "Pong"}]})"},
        {"templates/Pong.json", R"({"name": "Pong", "children": [{"template": "Ping"}]})"},
        {"templates/Leaf.json",
         R"({"name": "Leaf", "components": [{"class": "CircleCollider2D", "radius": 0.5}]})"},
        {"templates/Pair.json",
         R"({"name": "Pair",
             "children": [{"template": "Leaf", "name": "L"}, {"template": "Leaf", "name": "R"}]})"},
    };
    return files;
}

// The project with the files above.
class Project : public data_tests::ProjectFolder {
public:
    Project() : ProjectFolder(Files()) {}
};

struct RefusedCase {
    const char* scene;
    std::vector<const char*> fragments;
};

class SceneFileLimits : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(SceneFileLimits, AreRefusedWithThePlaceNamed) {
    Project project;
    SceneRunner runner{project.path()};
    ASSERT_TRUE(runner.Load("Empty"));
    const RefusedCase& c = GetParam();
    data_tests::ExpectRefusedWithThePlaceNamed(runner, c.scene, c.fragments);
    runner.Frames(2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileLimits,
    ::testing::Values(
        RefusedCase{"FarPosition", {"object \"Rock\"", "transform: bad or unknown entry \"position\""}},
        RefusedCase{"FarRotation", {"object \"Rock\"", "transform: bad or unknown entry \"rotation\""}},
        RefusedCase{"FarFloatField",
                    {"object \"Eye\"", "field \"orthographicSize\"", "beyond the range of a float"}},
        RefusedCase{"FarVectorField", {"object \"Box\"", "field \"size\"", "beyond the range of a float"}},
        RefusedCase{"SelfInstance", {"Loop.json", "template \"Loop\" holds an instance of itself"}},
        RefusedCase{"SelfChild",
                    {"Nest.json", "object \"Inner\"", "template \"Nest\" holds an instance of itself"}},
        RefusedCase{"EachOther",
                    {"Ping.json", "Pong.json", "template \"Ping\" holds an instance of itself"}}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST(SceneFileLimits, ATemplateMayHoldOtherTemplatesManyTimes) {
    // Nesting is refused only when it loops: the same template twice inside another, and
    // that one twice in a scene, all load.
    Project project;
    SceneRunner runner{project.path()};
    ASSERT_TRUE(runner.Load("Pairs"));
    EXPECT_NE(runner.Find("P1/L"), nullptr);
    EXPECT_NE(runner.Find("P2/R"), nullptr);
    runner.Frames(2);
}

}  // namespace
