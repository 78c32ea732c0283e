/*
 * Sets up a headless engine over an assets folder and a data folder, then loads scenes into it for
 * a test. Both constructors clear the game's shared state before the engine exists, and install
 * the engine modules before the game registers.
 */
#include "tests/support/SceneRunner.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/runtime/Modules.h"
#include "game/Register.h"

namespace testing_support {

SceneRunner::SceneRunner(std::filesystem::path assetsDir) : temp_(std::make_unique<TempFolder>()) {
    game::ResetSharedState();
    dataDir_ = temp_->path();
    engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{assetsDir, dataDir_, false});
    engine::InstallEngineModules(*engine_, engine::Backend::Headless);
    game::RegisterGame(*engine_);
}

// temp_ stays null here, so the caller's folder outlives this runner and a second one can open it.
SceneRunner::SceneRunner(std::filesystem::path assetsDir, std::filesystem::path dataDir) : dataDir_(dataDir) {
    game::ResetSharedState();
    engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{assetsDir, dataDir_, false});
    engine::InstallEngineModules(*engine_, engine::Backend::Headless);
    game::RegisterGame(*engine_);
}

SceneRunner::~SceneRunner() {
    // The engine goes first, while its data folder still exists.
    engine_.reset();
}

engine::InputDevice& SceneRunner::input() {
    return scene().System<engine::Input>()->device();
}

bool SceneRunner::Load(const std::string& scene) {
    bool ok = engine_->LoadScene(scene);
    // ADD_FAILURE does not stop the test, so callers still need the result.
    if (!ok) {
        std::string lines;
        for (const auto& l : engine_->log().Lines()) lines += l.text + "\n";
        ADD_FAILURE() << "scene \"" << scene << "\" refused:\n" << lines;
    }
    return ok;
}

}  // namespace testing_support
