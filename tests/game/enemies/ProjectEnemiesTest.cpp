// The project's own enemy templates, on the parade scene of assets/scenes.
#include <gtest/gtest.h>

#include "game/enemies/Coyote.h"
#include "game/enemies/EnemyController.h"
#include "tests/support/SceneRunner.h"

namespace {

// Runs the real asset folder instead of a fixture, so a template that fails to load or loses its
// component shows up here.
TEST(ProjectEnemies, EveryTemplateLoadsAndPlaysOnTheParadeScene) {
    testing_support::SceneRunner runner(testing_support::SourceDir() / "assets");
    ASSERT_TRUE(runner.Load("EnemyParade"));
    // Everything looked up below must still exist after these 40 frames.
    runner.Frames(40);
    for (const char* name :
         {"Pig", "Snail", "Skull", "Bat", "Crow", "Frog", "Octopus", "Snake", "Spider", "Swordfish"}) {
        // The assertion ends the test at the first missing name, before the pointer is used.
        engine::GameObject* o = runner.Find(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_NE(o->GetComponent<game::EnemyController>(), nullptr) << name;
    }
    // These are only required to be present; no controller is asked of them.
    for (const char* name : {"Boulder", "Icicle", "RedFlame", "SnakeProjectile"})
        EXPECT_NE(runner.Find(name), nullptr) << name;
    EXPECT_TRUE(runner.Find("Coyote")->GetComponent<game::Coyote>()->chasing());
}

}  // namespace
