#pragma once
// The base of the game's level fixtures: a headless run of one fixture folder's scenes, each
// with the real hero in it, objects made from the folder's templates, frames stepped by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/input/InputDevice.h"
#include "game/Register.h"
#include "game/player/PlayerController.h"
#include "tests/support/SceneRunner.h"

namespace testing_support {

struct HeroLevelTest : ::testing::Test {
    /// `fixtures`: the fixture folder, from the project's source folder.
    explicit HeroLevelTest(const std::string& fixtures) : runner{SourceDir() / fixtures} {}

    SceneRunner runner;
    game::PlayerController* hero = nullptr;

    /// Loads a scene as a new process would (every shared value reset first, so each case of a
    /// table starts afresh), runs the settling frames and finds the hero.
    void LoadLevel(const std::string& scene, int settleFrames) {
        game::ResetSharedState();
        ASSERT_TRUE(runner.Load(scene));
        runner.Frames(settleFrames);
        engine::GameObject* object = runner.Find("Hero");
        ASSERT_NE(object, nullptr);
        hero = object->GetComponent<game::PlayerController>();
        ASSERT_NE(hero, nullptr);
    }
    void Frames(int count) { runner.Frames(count); }
    engine::InputDevice& keys() { return runner.input(); }
    /// A new object from the fixture folder's template of this name, at (x, y).
    engine::GameObject& Make(const std::string& name, float x, float y) {
        std::string error;
        const engine::Template* t = runner.engine().templates().Load(name, &error);
        EXPECT_NE(t, nullptr) << name << ": " << error;
        return runner.scene().Instantiate(*t, {x, y, 0});
    }
};

}  // namespace testing_support
