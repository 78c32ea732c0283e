// Inputs a long fuzzing run of the scene reader found ending the game: an asset name holding
// "\u0000" cut the file name short to the assets folder itself, and reading a folder as a
// file threw out of the JSON reader. Such names are refused for every kind of asset, and a
// file that cannot be read (a folder in its place) is refused like any bad file: the message
// names the file and the place, and the running scene stays.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/data/SceneFile.h"
#include "engine/data/TemplateLibrary.h"
#include "tests/engine/data/ProjectFolder.h"
#include "tests/engine/data/RefusedScene.h"
#include "tests/support/SceneRunner.h"

using testing_support::SceneRunner;
using testing_support::TempFolder;

namespace {

const std::map<std::string, std::string>& Files() {
    static const std::map<std::string, std::string> files = {
        {"scenes/Empty.json", R"({"objects": [{"name": "Lonely"}]})"},
        {"scenes/TemplateNul.json", R"({"objects":[{"template":"\u0000x","name":"A"}]})"},
        {"scenes/ControllerNul.json",
         R"({"objects": [{"name": "A", "components": [{"class": "Animator", "controller": "\u0000"}]}]})"},
        {"scenes/SpriteNul.json",
         R"({"objects": [{"name": "A", "components": [{"class": "SpriteRenderer", "sprite": "\u0000/x"}]}]})"},
        {"scenes/SoundNul.json",
         R"({"objects": [{"name": "A", "components": [{"class": "AudioSource", "clip": "a\u0001"}]}]})"},
        {"scenes/TemplateFolder.json", R"({"objects": [{"template": "Hollow", "name": "A"}]})"},
        {"scenes/AnimationFolder.json",
         R"({"objects": [{"name": "A", "components": [{"class": "Animator", "controller": "Hollow"}]}]})"},
        {"scenes/SoundFolder.json",
         R"({"objects": [{"name": "A", "components": [{"class": "AudioSource", "clip": "Hollow"}]}]})"},
    };
    return files;
}

// Folders standing where a file is looked for.
const std::vector<std::string>& Folders() {
    static const std::vector<std::string> folders = {"scenes/Folder.json", "templates/Hollow.json",
                                                     "animations/Hollow.json", "sounds/Hollow.wav"};
    return folders;
}

// The project with the files and the folders above.
class Project : public data_tests::ProjectFolder {
public:
    Project() : ProjectFolder(Files(), Folders()) {}
};

struct RefusedCase {
    const char* scene;
    std::vector<const char*> fragments;
};

class UnreadableAssets : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(UnreadableAssets, AreRefusedWithThePlaceNamed) {
    Project project;
    SceneRunner runner{project.path()};
    ASSERT_TRUE(runner.Load("Empty"));
    const RefusedCase& c = GetParam();
    std::string message = data_tests::ExpectRefusedWithThePlaceNamed(runner, c.scene, c.fragments);
    EXPECT_EQ(message.find('\0'), std::string::npos) << "control characters are shown escaped";
    runner.Frames(2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableAssets,
    ::testing::Values(
        RefusedCase{"TemplateNul", {"object \"A\"", "bad template name \"\\u0000x\""}},
        RefusedCase{"ControllerNul", {"object \"A\"", "field \"controller\"", "\"\\u0000\""}},
        RefusedCase{"SpriteNul", {"object \"A\"", "field \"sprite\"", "\"\\u0000/x\""}},
        RefusedCase{"SoundNul", {"object \"A\"", "field \"clip\"", "\"a\\u0001\""}},
        RefusedCase{"TemplateFolder", {"object \"A\"", "Hollow.json: cannot be opened (it is a folder)"}},
        RefusedCase{"AnimationFolder", {"object \"A\"", "Hollow.json: cannot be opened (it is a folder)"}},
        RefusedCase{"SoundFolder", {"object \"A\"", "no sound \"Hollow\""}}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST(UnreadableAssets, AFolderInPlaceOfTheProjectFileLeavesTheDefaultLayers) {
    TempFolder assets;
    std::filesystem::create_directories(assets.path() / "project.json");
    SceneRunner runner{assets.path()};
    EXPECT_TRUE(runner.engine().log().ContainsError("project.json: cannot be opened (it is a folder)"));
    EXPECT_EQ(runner.engine().layers().NameToLayer("Default"), 0);
}

TEST(UnreadableAssets, TheSceneReaderRefusesAFolderInPlaceOfAFile) {
    Project project;
    SceneRunner runner{project.path()};
    engine::Engine& e = runner.engine();
    engine::SceneFile reader(e.registry(), e.layers(), e.assets(), e.templates());
    engine::SceneDesc scene;
    std::string error;
    EXPECT_FALSE(reader.ReadScene(project.path() / "scenes" / "Folder.json", "Folder", scene, error));
    EXPECT_NE(error.find("Folder.json: cannot be opened (it is a folder)"), std::string::npos) << error;
    engine::Template tpl;
    error.clear();
    EXPECT_FALSE(reader.ReadTemplate(project.path() / "templates" / "Hollow.json", tpl, error));
    EXPECT_NE(error.find("Hollow.json: cannot be opened (it is a folder)"), std::string::npos) << error;
}

}  // namespace
