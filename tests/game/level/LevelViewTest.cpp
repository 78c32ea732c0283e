// Stage 1's views: standing at each start position of each level (a new game's start and
// checkpoints 2 to 4), the hero's feet are 0.7 to 1.0 units above the view's bottom, over the
// default touch buttons and with what lies below a ledge in view, as the camera strip that
// follows the ground frames him.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/progress/GameData.h"
#include "game/progress/SaveFile.h"
#include "tests/support/SceneRunner.h"

namespace {

struct ViewCase {
    const char* level;
    int levelNo;
    int checkPoint;
};

class LevelView : public testing::TestWithParam<ViewCase> {};

TEST_P(LevelView, TheHerosFeetStandAQuarterToAThirdUpTheView) {
    const ViewCase& c = GetParam();
    testing_support::SceneRunner runner{testing_support::SourceDir() / "assets"};
    engine::Log log;
    log.SetEcho(false);
    ASSERT_TRUE(
        game::WriteSaveFile(runner.dataDir() / "save.sgd", {1, c.levelNo, 2, 0, c.checkPoint, 0, 1, 0}, log));
    ASSERT_TRUE(runner.Load(c.level));
    runner.Seconds(1.0f);  // he lands on his start and the camera settles
    engine::GameObject* hero = runner.Find("Hero");
    engine::GameObject* camera = runner.Find("Main Camera");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(camera, nullptr);
    const float feet = hero->transform().position().y - 0.13f;  // his box is 0.26 high
    const float bottom = camera->transform().position().y - 1.35f;
    EXPECT_GE(feet - bottom, 0.7f);
    EXPECT_LE(feet - bottom, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Stage1, LevelView,
                         testing::Values(ViewCase{"1-1", 1, 0}, ViewCase{"1-1", 1, 2}, ViewCase{"1-1", 1, 3},
                                         ViewCase{"1-1", 1, 4}, ViewCase{"1-2", 2, 0}, ViewCase{"1-2", 2, 2},
                                         ViewCase{"1-2", 2, 3}, ViewCase{"1-2", 2, 4}, ViewCase{"1-3", 3, 0},
                                         ViewCase{"1-3", 3, 2}, ViewCase{"1-3", 3, 3}, ViewCase{"1-3", 3, 4},
                                         ViewCase{"1-4", 4, 0}, ViewCase{"1-4", 4, 2}, ViewCase{"1-4", 4, 3},
                                         ViewCase{"1-4", 4, 4}),
                         [](const auto& info) {
                             return std::string(info.param.level).replace(1, 1, "_") + "_checkpoint" +
                                    std::to_string(info.param.checkPoint);
                         });

}  // namespace
