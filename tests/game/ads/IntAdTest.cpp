// The interstitial of a level (IntAd in the level HUD every level uses), on level 1-1 with
// the network under the test's control: one advert 2 s after a death or the exit, before the
// restart or the tally, at most once per level scene; a failed load is silent, a failed show
// logged and answered with a new load. While it shows, game time and sound hold.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "game/BuildSettings.h"
#include "game/controls/PlayPause.h"
#include "game/player/PlayerController.h"
#include "tests/game/ads/AdsRunner.h"

namespace {

using game::PlayerController;

const std::string kLoad = std::string("Load interstitial ") + game::build::kInterstitialAdUnitId;

struct IntAdTest : ::testing::Test {
    ads_tests::AdsRunner r;

    void Open() {
        r.WriteRecord({1, 1, 2, 0, 0, 0, 0, 0});
        ASSERT_TRUE(r.Load("1-1"));
        r.Frames(2);
    }
    /// The hero's vitality runs out; returns once he is dead.
    void Die() {
        PlayerController::vitalityCount = 0;
        for (int i = 0; i < 10 && !PlayerController::isDead; ++i) r.Frames(1);
        ASSERT_TRUE(PlayerController::isDead);
    }
    /// The hero is put on the exit checkpoint; returns once the level is cleared.
    void ReachTheExit() {
        engine::GameObject* hero = r.scene().FindWithTag("Player");
        engine::GameObject* exit = r.Find("Exit");
        ASSERT_TRUE(hero && exit);
        hero->transform().SetPosition(exit->transform().position());
        for (int i = 0; i < 30 && !PlayerController::levelCleared; ++i) r.Frames(1);
        ASSERT_TRUE(PlayerController::levelCleared);
    }
    bool SoundHeld() {
        auto& backend = r.scene().System<engine::AudioSystem>()->backend();
        return static_cast<engine::HeadlessAudio&>(backend).held();
    }
};

TEST_F(IntAdTest, TheLevelLoadsAnAdvertWhenItStarts) {
    Open();
    EXPECT_EQ(r.ads->Count("Initialize"), 1);
    EXPECT_EQ(r.ads->Count(kLoad), 1);
    EXPECT_EQ(r.Logged("Loading the interstitial ad."), 1);
    EXPECT_EQ(r.Logged("Interstitial ad loaded with response : scripted response"), 1);
    EXPECT_EQ(r.ads->Count("Show"), 0);
}

TEST_F(IntAdTest, ADeathShowsOneAdvertTwoSecondsLaterAndTheRestartWaitsForIt) {
    Open();
    Die();
    r.Seconds(1.9f);
    EXPECT_EQ(r.ads->shown(), nullptr) << "not yet";
    r.Seconds(0.2f);
    ASSERT_NE(r.ads->shown(), nullptr);
    EXPECT_EQ(r.Logged("Showing interstitial ad."), 1);

    // While it shows the level stands still, without the pause screen.
    double clock = r.scene().time().time;
    r.Seconds(20);
    EXPECT_EQ(r.SceneName(), "1-1") << "the restart waits for the advert";
    EXPECT_NEAR(r.scene().time().time, clock, 1e-9);
    EXPECT_TRUE(SoundHeld());
    EXPECT_FALSE(game::PlayPause::paused);
    EXPECT_FALSE(r.Shown("Canvas/PauseScreen"));

    r.ads->Close();
    r.Frames(1);
    EXPECT_EQ(r.Logged("Interstitial Ad full screen content closed."), 1);
    EXPECT_EQ(r.ads->Count(kLoad), 2) << "a new advert loads after the close";
    EXPECT_FALSE(SoundHeld());
    float toRestart = r.RunUntilScene("SceneLoader", 3);
    EXPECT_NEAR(toRestart, 2.0f, 0.1f) << "the restart comes 4 s of game time after the death";
    EXPECT_EQ(r.ads->Count("Show"), 1) << "one advert per level scene";
}

TEST_F(IntAdTest, TheFocusTheAdvertTakesPausesNothing) {
    Open();
    Die();
    r.Seconds(2.1f);
    ASSERT_NE(r.ads->shown(), nullptr);
    // On a phone the advert's own screen takes the focus and sends the game to the background.
    r.input().Post(engine::AppEvent::FocusLost);
    r.input().Post(engine::AppEvent::EnteredBackground);
    r.Frames(5);
    r.ads->Close();
    r.input().Post(engine::AppEvent::EnteredForeground);
    r.input().Post(engine::AppEvent::FocusGained);
    r.Frames(1);
    EXPECT_FALSE(game::PlayPause::paused);
    EXPECT_FALSE(r.Shown("Canvas/PauseScreen"));
    EXPECT_NEAR(r.RunUntilScene("SceneLoader", 3), 2.0f, 0.1f) << "the level went on by itself";
}

TEST_F(IntAdTest, TheExitShowsTheAdvertTwoSecondsLaterBeforeTheTally) {
    Open();
    ReachTheExit();
    r.Seconds(1.9f);
    EXPECT_EQ(r.ads->shown(), nullptr);
    r.Seconds(0.2f);
    ASSERT_NE(r.ads->shown(), nullptr);
    r.Seconds(10);
    EXPECT_EQ(r.SceneName(), "1-1") << "the tally waits for the advert";
    r.ads->Close();
    EXPECT_NEAR(r.RunUntilScene("EndScene", 3), 2.0f, 0.1f);
}

TEST_F(IntAdTest, AtMostOneAdvertPerLevelSceneEvenWhenTheHeroDiesAfterClearing) {
    Open();
    ReachTheExit();
    r.Seconds(2.1f);
    r.ads->Close();
    r.Frames(2);
    ASSERT_EQ(r.ads->Count(kLoad), 2);
    PlayerController::isDead = true;
    r.Seconds(1.5f);
    EXPECT_EQ(r.ads->Count("Show"), 1);
    EXPECT_EQ(r.LoggedError("Interstitial ad is not ready yet."), 0);
}

TEST_F(IntAdTest, AFailedLoadIsSilentAndTheDeathOnlySaysTheAdvertIsNotReady) {
    r.ads->loadsSucceed = false;
    Open();
    r.Frames(5);
    EXPECT_FALSE(r.engine().log().ContainsError("")) << "a failed load logs nothing";
    EXPECT_EQ(r.engine().log().Contains("Interstitial ad loaded"), false);
    Die();
    r.Seconds(2.1f);
    EXPECT_EQ(r.LoggedError("Interstitial ad is not ready yet."), 1);
    EXPECT_EQ(r.ads->Count("Show"), 0);
    EXPECT_EQ(r.ads->Count(kLoad), 1) << "not retried within the scene";
    EXPECT_NEAR(r.RunUntilScene("SceneLoader", 3), 1.9f, 0.1f) << "the restart keeps its 4 s";
}

TEST_F(IntAdTest, AFailedShowIsLoggedAndAnsweredWithANewLoad) {
    r.ads->showFails = true;
    Open();
    Die();
    r.Seconds(2.1f);
    EXPECT_EQ(r.ads->Count("Show"), 1);
    EXPECT_EQ(r.LoggedError("Interstitial ad failed to open full screen content with error : "
                            "The app is in the background (code 1)"),
              1);
    EXPECT_EQ(r.ads->Count(kLoad), 2);
    EXPECT_FALSE(r.service().showing());
    EXPECT_NEAR(r.RunUntilScene("SceneLoader", 3), 1.9f, 0.1f) << "nothing held the restart";
}

}  // namespace
