#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/InputDevice.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEnv.h"

namespace testing_support {

/// A headless engine for one test: its own temporary app data folder, every engine module
/// and game class installed, frames of exactly 1/60 s. Assets come from `assetsDir`
/// (the project's assets/ unless a test names a fixtures folder). The game's shared values
/// start as they do in a new process.
class SceneRunner {
public:
    explicit SceneRunner(std::filesystem::path assetsDir = SourceDir() / "tests" / "fixtures");
    /// Reuses a data folder (to test what survives a restart of the process).
    SceneRunner(std::filesystem::path assetsDir, std::filesystem::path dataDir);
    ~SceneRunner();

    engine::Engine& engine() { return *engine_; }
    engine::Scene& scene() { return engine_->scene(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    /// Loads a scene now; fails the test when it is refused.
    bool Load(const std::string& scene);
    void Frames(int count) { engine_->RunFrames(count); }
    void Seconds(float seconds) { Frames(int(seconds * 60.0f + 0.5f)); }
    engine::GameObject* Find(const std::string& name) { return scene().Find(name); }
    /// The keyboard, pad, mouse and touch screen the next frames read, as a player uses them.
    engine::InputDevice& input();

private:
    std::unique_ptr<TempFolder> temp_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
