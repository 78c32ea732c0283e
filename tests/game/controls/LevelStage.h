#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputDevice.h"
#include "engine/ui/RectFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/SceneRunner.h"

namespace controls_tests {

/// The controls fixtures (tests/fixtures/controls) with the game's own HUD templates (the
/// controls page and the save notice it holds among them) and their pictures copied beside them,
/// so the tests play the HUD every level uses.
class LevelAssets {
public:
    LevelAssets() {
        namespace fs = std::filesystem;
        fs::path source = testing_support::SourceDir();
        fs::copy(source / "tests/fixtures/controls", dir(), fs::copy_options::recursive);
        fs::create_directories(dir() / "templates");
        for (const char* file : {"LevelHud.json", "SaveNotice.json", "ControlsPage.json"})
            fs::copy_file(source / "assets/templates" / file, dir() / "templates" / file);
        fs::create_directories(dir() / "sprites");
        for (const char* file : {"ui.png", "ui.json"})
            fs::copy_file(source / "assets/sprites" / file, dir() / "sprites" / file);
    }
    const std::filesystem::path& dir() const { return folder_.path(); }

private:
    testing_support::TempFolder folder_;
};

/// A level of the fixtures, loaded and run for one frame (everything has started).
struct LevelTest : ::testing::Test {
    LevelAssets assets;
    testing_support::SceneRunner runner{assets.dir()};

    void Open(const std::string& scene = "2-1") {
        ASSERT_TRUE(runner.Load(scene));
        runner.Frames(1);
    }
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* o = runner.Find(path);
        if (!o) ADD_FAILURE() << "no active object " << path;
        return o ? *o : *runner.Find("Canvas");
    }
    /// Whether the object at `path` is there and active.
    bool Shown(const std::string& path) { return runner.Find(path) != nullptr; }
    /// Where the middle of a widget is on the screen now.
    engine::Vector2 Centre(const std::string& path) {
        auto* rect = Object(path).GetComponent<engine::RectTransform>();
        auto frame = rect ? rect->Frame() : std::nullopt;
        if (!frame) return {-1000, -1000};
        return frame->origin + engine::Vector2{frame->scale.x * (frame->min.x + frame->size.x * 0.5f),
                                               frame->scale.y * (frame->min.y + frame->size.y * 0.5f)};
    }
    std::string TextOf(const std::string& path) { return Object(path).GetComponent<engine::Text>()->text; }
    engine::InputDevice& input() { return runner.input(); }
    void Touch(int64_t finger, const std::string& button) { input().TouchDown(finger, Centre(button)); }
    void Lift(int64_t finger, const std::string& button) { input().TouchUp(finger, Centre(button)); }
    /// A finger down on a button and up again, then one frame.
    void Tap(const std::string& button, int64_t finger = 7) {
        engine::Vector2 at = Centre(button);
        input().TouchDown(finger, at);
        input().TouchUp(finger, at);
        runner.Frames(1);
    }
};

}  // namespace controls_tests
