// A wrong class, field, value type, reference or layer refuses the scene with a message
// that names the file, the object path and the field; the running scene stays.
#include <gtest/gtest.h>

#include "engine/data/TemplateLibrary.h"
#include "tests/engine/core/Probe.h"
#include "tests/engine/data/RefusedScene.h"
#include "tests/support/SceneRunner.h"

using testing_support::SceneRunner;

namespace {

// The parameterised test loads a good scene, then tries one faulty scene per case and checks both
// the logged message and that the good scene goes on running. Each case pairs a scene name with
// pieces of text that must all occur in the last log line. The remaining tests cover scene names,
// layer numbers and templates that refer to each other. Wherever a scene or template uses Probe,
// the class has to be registered before the load, or the load would fail for that reason instead
// of the one under test.
struct BadSceneCase {
    const char* scene;
    std::vector<const char*> fragments;
};

class SceneFileErrors : public ::testing::TestWithParam<BadSceneCase> {};

TEST_P(SceneFileErrors, AreRefusedWithThePlaceNamed) {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/core"};
    core_tests::Probe::Register(runner.engine().registry());
    // "Empty" supplies the object "Lonely", which the helper looks for after the refusal.
    ASSERT_TRUE(runner.Load("Empty"));
    const BadSceneCase& c = GetParam();
    data_tests::ExpectRefusedWithThePlaceNamed(runner, c.scene, c.fragments);
    EXPECT_EQ(runner.engine().activeSceneName(), "Empty");
    // Running on shows that the failed load left the old scene in a state that can still be
    // updated.
    runner.Frames(2);
}

// The scene name doubles as the test name, so it must be unique and made of letters, digits or
// underscores. "lable" is the wrong name as the scene spells it; correcting it here would break
// that case.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileErrors,
    ::testing::Values(
        BadSceneCase{"BadClass", {"object \"Hero/Feet\"", "unknown component class \"NoSuchThing\""}},
        BadSceneCase{"BadField", {"object \"Hero/Feet\"", "unknown field \"lable\""}},
        BadSceneCase{"BadType", {"object \"Hero/Feet\"", "field \"speed\"", "expected a number"}},
        BadSceneCase{"BadRef", {"object \"Hero/Feet\"", "field \"peer\"", "no object \"Nobody\""}},
        BadSceneCase{"BadComponentRef", {"object \"Hero\"", "field \"partner\"", "no component"}},
        BadSceneCase{"BadLayer", {"object \"Hero/Feet\"", "unknown layer \"Clouds\""}},
        BadSceneCase{"BadTemplate", {"object \"Ghost\"", "no template \"Missing\""}},
        BadSceneCase{"BadJson", {"not valid JSON"}},
        BadSceneCase{"BadAssetName", {"object \"Hero\"", "field \"sprite\"", "bad asset name"}}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST(SceneFiles, UnknownScenesAreRefusedAndListed) {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/core"};
    EXPECT_FALSE(runner.engine().LoadScene("Nowhere"));
    EXPECT_TRUE(runner.engine().log().ContainsError("no scene \"Nowhere\""));
    // "Empty" is a scene of this project, but a scene is asked for by its bare name and not by a
    // path.
    EXPECT_FALSE(runner.engine().HasScene("../core/scenes/Empty"));
    auto names = runner.engine().SceneNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Lifecycle"), names.end());
}

TEST(SceneFiles, LayersComeFromProjectData) {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/core"};
    core_tests::Probe::Register(runner.engine().registry());
    ASSERT_TRUE(runner.Load("Lifecycle"));
    EXPECT_EQ(runner.Find("C")->layer(), runner.engine().layers().NameToLayer("Enemy"));
    EXPECT_EQ(runner.engine().layers().GetMask("Nothing"), 0u);
    // A mask has one bit per layer, at the layer's number: layers 1 and 2 give 2 | 4 = 6. The name
    // "Nothing" above adds no bit.
    EXPECT_EQ(runner.engine().layers().GetMask({"Player", "Ground"}), (1u << 1) | (1u << 2));
}

}  // namespace

namespace {

TEST(SceneFiles, ARefusedTemplateTakesTheTemplatesThatPointAtItWithIt) {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/core"};
    core_tests::Probe::Register(runner.engine().registry());
    // CycleA names CycleB, which names CycleA back; CycleA is broken further on.
    EXPECT_FALSE(runner.engine().LoadScene("BadCycle"));
    std::string error;
    // Dropping CycleA alone would leave CycleB with a reference to a template that was refused.
    // Asking for CycleB by itself must therefore fail as well, with CycleA named as the cause.
    EXPECT_EQ(runner.engine().templates().Load("CycleB", &error), nullptr)
        << "CycleB would point at the refused CycleA";
    EXPECT_NE(error.find("CycleA"), std::string::npos) << error;
}

}  // namespace
