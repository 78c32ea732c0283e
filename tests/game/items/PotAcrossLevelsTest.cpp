// The pot's bonus is earned in the level it was found in: a real level started after another
// level's pot was taken pays its exit at the plain rate and shows no pot on the tally, while a
// level whose own pot is in the record (taken before a death) pays double and shows it.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "game/Register.h"
#include "game/items/Pot.h"
#include "game/player/PlayerController.h"
#include "game/progress/SaveFile.h"
#include "game/scenes/EndScene.h"
#include "tests/support/SceneRunner.h"

namespace {

using game::PlayerController;

struct PotCase {
    const char* name;
    bool potOfAnEarlierLevel;  // Pot.potCollected as the level before left it in the process
    int32_t potInRecord;       // the record's potCollected as this level starts
    int32_t pointsPerUnit;     // what the exit pays for each vitality unit left
};

void PrintTo(const PotCase& c, std::ostream* os) {
    *os << c.name;
}

class PotAcrossLevels : public ::testing::TestWithParam<PotCase> {};

TEST_P(PotAcrossLevels, TheExitAndTheTallyCountOnlyThisLevelsPot) {
    const PotCase& c = GetParam();
    SCOPED_TRACE(c.name);
    testing_support::SceneRunner runner{testing_support::SourceDir() / "assets"};
    engine::Log log;
    log.SetEcho(false);
    ASSERT_TRUE(
        game::WriteSaveFile(runner.dataDir() / "save.sgd", {1, 3, 2, 20000, 0, c.potInRecord, 1, 0}, log));
    game::Pot::potCollected = c.potOfAnEarlierLevel;

    ASSERT_TRUE(runner.Load("1-3"));
    runner.Frames(2);
    engine::GameObject* exit = runner.Find("Exit");
    engine::GameObject* hero = runner.Find("Hero");
    ASSERT_NE(exit, nullptr);
    ASSERT_NE(hero, nullptr);
    PlayerController::vitalityCount = 10;
    engine::Vector3 at = exit->transform().position();
    hero->transform().SetPosition({at.x, at.y + 0.3f, 0});
    runner.Frames(2);
    ASSERT_TRUE(PlayerController::levelCleared);

    auto saved = game::ReadSaveFile(runner.dataDir() / "save.sgd", log).record;
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->score, 20000 + 10 * c.pointsPerUnit);
    EXPECT_EQ(saved->potCollected, 0) << "the next level starts with its pot still to find";

    runner.Seconds(4.2f);
    ASSERT_EQ(runner.engine().activeSceneName(), "EndScene");
    runner.Frames(1);
    engine::GameObject* tally = runner.Find("Tally");
    ASSERT_NE(tally, nullptr);
    engine::Image* pot = tally->GetComponent<game::EndScene>()->pot.Get();
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot->enabled(), c.pointsPerUnit == 300)
        << "the tally shows the pot only when it was this level's";
}

INSTANTIATE_TEST_SUITE_P(Pot, PotAcrossLevels,
                         ::testing::Values(PotCase{"taken in the level before", true, 0, 150},
                                           PotCase{"taken here before a death", false, 1, 300},
                                           PotCase{"none taken", false, 0, 150}));

}  // namespace
