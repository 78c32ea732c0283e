#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/progress/SaveFile.h"
#include "tests/support/SceneRunner.h"

namespace scenes_tests {

/// A headless game on the project's own scenes, worked as a player works it: taps on the
/// widgets' rectangles, keys on the keyboard, and reads of what the screen shows.
struct MenuRunner : testing_support::SceneRunner {
    MenuRunner() : SceneRunner(testing_support::SourceDir() / "assets") {}
    /// A later run of the game on the same app data folder (the save file survives).
    explicit MenuRunner(std::filesystem::path dataDir)
        : SceneRunner(testing_support::SourceDir() / "assets", std::move(dataDir)) {}
    /// The game on assets of the test's own (a copy with a file damaged) and a data folder.
    MenuRunner(std::filesystem::path assetsDir, std::filesystem::path dataDir)
        : SceneRunner(std::move(assetsDir), std::move(dataDir)) {}

    /// Writes the save file before the first scene is loaded (the game reads it through its
    /// own copy from then on).
    void WriteRecord(const game::GameData& record) {
        engine::Log log;
        log.SetEcho(false);
        ASSERT_TRUE(game::WriteSaveFile(dataDir() / "save.sgd", record, log));
    }
    /// The record on the disk.
    std::optional<game::GameData> Record() {
        engine::Log log;
        log.SetEcho(false);
        return game::ReadSaveFile(dataDir() / "save.sgd", log).record;
    }

    /// An object by its path of names, active or not.
    engine::GameObject* FindAny(const std::string& path) {
        engine::GameObject* at = nullptr;
        size_t begin = 0;
        while (begin <= path.size()) {
            size_t end = path.find('/', begin);
            if (end == std::string::npos) end = path.size();
            std::string name = path.substr(begin, end - begin);
            engine::GameObject* next = nullptr;
            if (!at) {
                for (engine::GameObject* root : scene().Roots())
                    if (root->name() == name) next = root;
            } else {
                for (engine::Transform* child : at->transform().children())
                    if (child->gameObject().name() == name) next = &child->gameObject();
            }
            if (!next) return nullptr;
            at = next;
            begin = end + 1;
        }
        return at;
    }
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* o = FindAny(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    bool Shown(const std::string& path) { return Object(path).activeInHierarchy(); }
    std::string TextOf(const std::string& path) {
        auto* t = Object(path).GetComponent<engine::Text>();
        return t ? t->text : std::string("<no text>");
    }
    /// The middle of a widget on the screen.
    engine::Vector2 Centre(const std::string& path) {
        auto frame = Object(path).GetComponent<engine::RectTransform>()->Frame();
        if (!frame) return {-1, -1};
        engine::Vector2 lo = frame->ScreenMin(), hi = frame->ScreenMax();
        return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    }
    /// A finger down and up on the widget, then one frame.
    void Tap(const std::string& path) {
        engine::Vector2 at = Centre(path);
        auto& pointers = scene().System<engine::UiSystem>()->pointers();
        pointers.Down(1, at);
        pointers.Up(1, at);
        Frames(1);
    }
    /// A key pressed and let go, then one frame.
    void Press(engine::Key key) {
        input().Tap(key);
        Frames(1);
    }
    const std::string& SceneName() { return engine().activeSceneName(); }
    /// Runs frames until the scene is `name` or `seconds` have passed; the seconds it took.
    float RunUntilScene(const std::string& name, float seconds) {
        int frames = 0;
        while (SceneName() != name && frames < int(seconds * 60)) {
            Frames(1);
            ++frames;
        }
        return float(frames) / 60.0f;
    }
};

}  // namespace scenes_tests
