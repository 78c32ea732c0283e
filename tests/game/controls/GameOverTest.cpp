// The game-over card: the score, and the way back to the title menu.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "game/player/PlayerController.h"
#include "tests/game/controls/LevelStage.h"

namespace {

using controls_tests::LevelTest;
using game::PlayerController;

// Steps frames on a headless runner and checks which scene is active and what the score text says.
// SetUp writes the static score before Open, because Open also runs the scene's first frame; each
// fixture test therefore begins one frame into the card. The last test stands apart from the
// fixture and loads the game's own assets with its own runner.
struct GameOverTest : LevelTest {
    void SetUp() override {
        PlayerController::score = 48250;
        Open("GameOver");
    }
    std::string Scene() { return runner.engine().activeSceneName(); }
};

TEST_F(GameOverTest, TheCardShowsTheScoreTheGameEndedWith) {
    EXPECT_EQ(TextOf("Canvas/Score"), "48250");
}

TEST_F(GameOverTest, ItLeavesForTheTitleMenuByItselfAfterTenSeconds) {
    // With Open's frame this is just past 9.9 s; the next 0.2 s takes it to about 10.1 s.
    runner.Seconds(9.9f);
    EXPECT_EQ(Scene(), "GameOver");
    runner.Seconds(0.2f);
    EXPECT_EQ(Scene(), "Entry");
}

TEST_F(GameOverTest, ATapOrAKeyLeavesAtOnceButNotInItsFirstHalfSecond) {
    input().Tap(engine::Key::Space);
    runner.Frames(1);
    EXPECT_EQ(Scene(), "GameOver") << "a press meant for the level does not skip the card";
    runner.Seconds(0.5f);
    input().TouchDown(1, {240, 135});
    runner.Frames(1);
    EXPECT_EQ(Scene(), "Entry");
}

TEST_F(GameOverTest, AKeyLeavesToo) {
    runner.Seconds(1);
    input().Tap(engine::Key::Return);
    runner.Frames(1);
    EXPECT_EQ(Scene(), "Entry");
}

TEST_F(GameOverTest, WhileAnOfferShowsTheCardNeitherTimesOutNorLeavesOnATap) {
    runner.Seconds(3);
    // Find sees active objects only, so the hidden offer is reached through its parent's
    // transform.
    runner.scene().Find("Canvas")->transform().Find("Offer")->gameObject().SetActive(true);
    runner.Seconds(20);
    input().TouchDown(1, {240, 135});
    runner.Frames(1);
    EXPECT_EQ(Scene(), "GameOver");
    runner.Find("Canvas/Offer")->SetActive(false);
    // The 3 s before the offer still count and the 20 s under it do not: 3 + 6.9 = 9.9 s.
    runner.Seconds(6.9f);
    EXPECT_EQ(Scene(), "GameOver") << "the 10 s count what it offered nothing else";
    runner.Seconds(0.2f);
    EXPECT_EQ(Scene(), "Entry");
}

TEST(GameOverScene, TheGamesOwnCardLoadsAndShowsTheScore) {
    testing_support::SceneRunner runner(testing_support::SourceDir() / "assets");
    PlayerController::score = 0;
    ASSERT_TRUE(runner.Load("GameOver"));
    runner.Frames(1);
    EXPECT_EQ(runner.Find("Canvas/Score")->GetComponent<engine::Text>()->text, "00");
}

}  // namespace
