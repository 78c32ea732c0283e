// The hero's throws against what walks and flies at him, with the game's own templates: a
// hammer hits a pig or a snail from half a unit to three and a half ahead, a fireball from half
// a unit to the view's edge, and neither passes over a low enemy nor under one at head height.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/input/InputDevice.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Engine.h"
#include "game/Register.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"
#include "tests/support/SceneRunner.h"

namespace {

using game::PlayerController;

struct ThrowCase {
    int32_t weapon;     // the hero's projectileNo: 1 the hammer, 2 the fireball
    const char* enemy;  // its template
    float ahead;        // units from the hero to the enemy's centre
    float height;       // of the enemy's place above the ground (0: standing on it)
};

void PrintTo(const ThrowCase& c, std::ostream* os) {
    *os << (c.weapon == 1 ? "hammer" : "fireball") << " at a " << c.enemy << " " << c.ahead << " ahead, "
        << c.height << " up";
}

std::string Describe(const ::testing::TestParamInfo<ThrowCase>& info) {
    const ThrowCase& c = info.param;
    std::string name = std::string(c.weapon == 1 ? "Hammer" : "Fireball") + "At" + c.enemy;
    name += std::to_string(int(c.ahead * 100)) + "cm";
    if (c.height > 0) name += "Up" + std::to_string(int(c.height * 100));
    return name;
}

class ThrowRange : public ::testing::TestWithParam<ThrowCase> {
protected:
    testing_support::SceneRunner runner{testing_support::SourceDir() / "assets"};

    void SetUp() override {
        game::ResetSharedState();
        ASSERT_TRUE(runner.engine().LoadSceneFile(testing_support::SourceDir() /
                                                  "tests/fixtures/player/throws/Range.json"));
        runner.Frames(10);  // the hero settles on the ground
    }
    engine::GameObject& Make(const std::string& name, float x, float y) {
        std::string error;
        const engine::Template* t = runner.engine().templates().Load(name, &error);
        EXPECT_NE(t, nullptr) << name << ": " << error;
        return runner.scene().Instantiate(*t, {x, y, 0});
    }
};

TEST_P(ThrowRange, OneThrowHitsItForFifty) {
    const ThrowCase& c = GetParam();
    PlayerController::projectileNo = c.weapon;
    PlayerController::score = 0;
    engine::GameObject& enemy = Make(c.enemy, c.ahead, c.height);
    auto* enemyBox = enemy.GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(enemyBox, nullptr);
    runner.Frames(1);
    if (c.height > 0) enemy.GetComponent<game::EnemyController>()->moveSpeed = 0;  // it hovers there

    runner.input().KeyDown(engine::Key::F);
    runner.Frames(1);
    runner.input().KeyUp(engine::Key::F);
    for (int frame = 0; frame < 90 && PlayerController::score == 0; ++frame) runner.Frames(1);

    EXPECT_EQ(PlayerController::score, 50);
    EXPECT_FALSE(enemyBox->enabled()) << "the enemy is dying";
    EXPECT_FALSE(PlayerController::isDead);
}

// Walking at the hero on the ground, from close by to the farthest the weapon must reach.
INSTANTIATE_TEST_SUITE_P(Walking, ThrowRange,
                         ::testing::Values(ThrowCase{1, "Pig", 0.5f, 0}, ThrowCase{1, "Pig", 1, 0},
                                           ThrowCase{1, "Pig", 2, 0}, ThrowCase{1, "Pig", 3, 0},
                                           ThrowCase{1, "Pig", 3.5f, 0}, ThrowCase{1, "Snail", 0.5f, 0},
                                           ThrowCase{1, "Snail", 1, 0}, ThrowCase{1, "Snail", 2, 0},
                                           ThrowCase{1, "Snail", 3, 0}, ThrowCase{1, "Snail", 3.5f, 0},
                                           ThrowCase{2, "Pig", 0.5f, 0}, ThrowCase{2, "Pig", 1, 0},
                                           ThrowCase{2, "Pig", 2, 0}, ThrowCase{2, "Pig", 3, 0},
                                           ThrowCase{2, "Pig", 3.5f, 0}, ThrowCase{2, "Snail", 0.5f, 0},
                                           ThrowCase{2, "Snail", 1, 0}, ThrowCase{2, "Snail", 2, 0},
                                           ThrowCase{2, "Snail", 3, 0}, ThrowCase{2, "Snail", 3.5f, 0}),
                         Describe);

// Hovering at the height of his head (its centre 0.26 above his feet, his head's top).
INSTANTIATE_TEST_SUITE_P(HeadHeight, ThrowRange,
                         ::testing::Values(ThrowCase{1, "Bat", 1, 0.26f}, ThrowCase{1, "Crow", 2, 0.26f},
                                           ThrowCase{2, "Bat", 2, 0.26f}, ThrowCase{2, "Crow", 3, 0.26f}),
                         Describe);

}  // namespace
