// The level-end tally: the count of the vitality bonus and the pot bonus into the score,
// the extra lives of the 50,000-point bands, and the way on to the intro card.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "game/items/Pot.h"
#include "game/player/PlayerController.h"
#include "game/progress/SettingsKeys.h"
#include "game/scenes/EndScene.h"
#include "tests/game/scenes/MenuRunner.h"

using game::GameData;
using game::PlayerController;
using scenes_tests::MenuRunner;

namespace {

struct TallyCase {
    const char* name;
    int32_t vitality;
    bool pot;
    int32_t savedScore;  // already holding the bonuses, as the exit leaves it
    // The saved score less the bonuses: with 10 units and the pot, 23000 - 1500 - 1500 = 20000.
    // Without vitality the pot adds nothing, so 2000 stays 2000.
    int32_t startTotal;  // what the tally shows first
    // The peak of the round bonus alone; the pot's share is not in it.
    int32_t highestBonus;
    // One for each multiple of 50,000 passed on the way up: 48000 to 51000 gives one, 52000 to
    // 53500 none.
    int32_t livesGained;
    float leavesAfter;  // seconds, 0: not checked
};

// Plays the whole tally frame by frame for each case, watching the counters until the scene
// changes by itself.
TEST(EndSceneTest, CountsTheBonusesIntoTheScoreAndGivesLivesPerBand) {
    const TallyCase cases[] = {
        {"no vitality, no pot", 0, false, 2000, 2000, 0, 0, 5.05f},
        {"no vitality, with the pot", 0, true, 2000, 2000, 0, 0, 2.02f},
        {"10 units without the pot", 10, false, 21500, 20000, 1500, 0, 0},
        {"10 units with the pot", 10, true, 23000, 20000, 1500, 0, 0},
        {"crossing 100,000 once", 10, false, 100500, 99000, 1500, 1, 0},
        {"starting inside a band", 10, false, 53500, 52000, 1500, 0, 0},
        {"starting below a band, reaching it", 10, true, 51000, 48000, 1500, 1, 0},
        {"below 10,000", 10, false, 6500, 5000, 1500, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRunner r;
        // The record, the stored vitality and the pot flag are what the tally starts from, so all
        // three are set before the scene loads.
        r.WriteRecord({2, 3, 1, c.savedScore, 4, 0, 1, 0});
        r.engine().settings().SetInt(game::keys::vitalityCount, c.vitality);
        game::Pot::potCollected = c.pot;
        ASSERT_TRUE(r.Load("EndScene"));
        r.Frames(1);
        auto* tally = r.Find("Tally")->GetComponent<game::EndScene>();
        EXPECT_EQ(tally->totalScore, c.startTotal);
        EXPECT_EQ(PlayerController::vitalityCount, c.vitality);
        EXPECT_EQ(r.Shown("Canvas/Pot") && r.Object("Canvas/Pot").GetComponent<engine::Image>()->enabled(),
                  c.pot);
        EXPECT_EQ(r.TextOf("Canvas/Round Bonus"), "00");

        // The lives are taken after the first frame and serve as the base for the gain.
        int32_t highest = 0, lives = PlayerController::lifeCount, lifeSteps = 0, lowestVitality = c.vitality;
        int frames = 1;
        // Gives up after 1800 frames, 30 seconds at 60 frames a second, so a tally that never ends
        // fails the test instead of hanging it.
        while (r.SceneName() == "EndScene" && frames < 60 * 30) {
            int32_t before = PlayerController::lifeCount;
            r.Frames(1);
            ++frames;
            // Leaves before tally is read again, since it was found in the scene that has just
            // been left.
            if (r.SceneName() != "EndScene") break;
            highest = std::max(highest, tally->roundScoreCurrent);
            lowestVitality = std::min(lowestVitality, PlayerController::vitalityCount);
            // Counts changes and not lives. Together with the total below, this shows that each
            // change gave exactly one life.
            if (PlayerController::lifeCount != before) ++lifeSteps;
        }
        ASSERT_EQ(r.SceneName(), "SceneLoader");
        EXPECT_EQ(highest, c.highestBonus);
        EXPECT_EQ(lifeSteps, c.livesGained) << "one step per band";
        EXPECT_EQ(PlayerController::lifeCount, lives + c.livesGained);
        // The score on disk already held the bonuses, so saving the counted total on top would pay
        // them twice.
        EXPECT_EQ(*r.Record(), (GameData{2, 3, 1 + c.livesGained, c.savedScore, 4, 0, 1, 0}))
            << "only the lives are saved";
        // With 10 units the meter must fall below 10. With none it stays at 0, and the 1 lets that
        // pass.
        EXPECT_LT(lowestVitality, std::max(c.vitality, 1)) << "the meter drains while it counts";
        if (c.leavesAfter > 0) {
            // The tolerance of 0.05 seconds is 3 frames.
            EXPECT_NEAR(float(frames) / 60.0f, c.leavesAfter, 0.05f);
        }
    }
}

// The saved 11500 holds two bonuses of 1500, so the count starts at 8500 and must end exactly at
// 11500.
TEST(EndSceneTest, TheTotalEndsAtTheSavedScoreAndTheTextsFollow) {
    MenuRunner r;
    r.WriteRecord({1, 2, 0, 11500, 0, 0, 0, 0});
    r.engine().settings().SetInt(game::keys::vitalityCount, 10);
    game::Pot::potCollected = true;
    ASSERT_TRUE(r.Load("EndScene"));
    r.Frames(1);
    auto* tally = r.Find("Tally")->GetComponent<game::EndScene>();
    EXPECT_EQ(r.TextOf("Canvas/Score"), "8500");
    EXPECT_EQ(r.TextOf("Canvas/Lives"), "0");
    while (!tally->stopIncrease) r.Frames(1);
    // One more frame after the counter stops, so that the texts have caught up with it.
    r.Frames(1);
    EXPECT_EQ(r.TextOf("Canvas/Pot Bonus"), "1500");
    EXPECT_EQ(r.TextOf("Canvas/Round Bonus"), "1500");
    while (r.SceneName() == "EndScene" && tally->potScoreCurrent > 0) r.Frames(1);
    // The pot bonus has run down to 0 here; again the texts get a frame to follow.
    r.Frames(1);
    EXPECT_EQ(tally->totalScore, 11500);
    EXPECT_EQ(r.TextOf("Canvas/Score"), "11500");
    // An empty bonus is shown as two zeros, not one.
    EXPECT_EQ(r.TextOf("Canvas/Pot Bonus"), "00");
}

}  // namespace
