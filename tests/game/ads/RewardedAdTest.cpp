// Lives for a rewarded advert on the game's own game-over card (RewardedAdManager), with the
// network under the test's control: the offer shows only while an advert is ready, the
// reward replaces the saved lives (its fraction dropped), and the intro card follows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/BuildSettings.h"
#include "game/ads/RewardedAdManager.h"
#include "game/player/PlayerController.h"
#include "tests/game/ads/AdsRunner.h"

namespace {

using game::PlayerController;

// The entry under which the scripted network counts a load request. It holds the unit ID from the
// build settings, so the tests follow a change of that setting.
const std::string kLoad = std::string("Load rewarded ") + game::build::kRewardedAdUnitId;

// Opens the game-over card on a saved record with the scripted network already in place. The test
// then plays the network's part through r.ads: it answers loads, gives the reward and closes the
// advert. Switches such as holdLoads or showFails must be set before Open(), since the card asks
// for its advert as it starts.
struct RewardedAdTest : ::testing::Test {
    ads_tests::AdsRunner r;

    void Open(int32_t lives = -1) {
        // The record must be written before the scene loads. Its third number is the lives,
        // followed by the score 48250 and the checkpoint 2, which later tests check again.
        r.WriteRecord({1, 1, lives, 48250, 2, 0, 1, 0});
        ASSERT_TRUE(r.Load("GameOver"));
        r.Frames(2);
    }
    bool Offered() { return r.Shown("Canvas/Offer"); }
    void Watch() { r.Tap("Canvas/Offer/Watch"); }
};

TEST_F(RewardedAdTest, TheCardOffersLivesOnceAnAdvertHasLoaded) {
    r.ads->holdLoads = true;
    Open();
    EXPECT_EQ(r.ads->Count(kLoad), 1);
    EXPECT_EQ(r.Logged("Loading the rewarded ad."), 1);
    EXPECT_FALSE(Offered()) << "nothing to watch yet";
    // Until this call the request stays unanswered, which makes the time between asking and having
    // an advert visible to the test.
    r.ads->AnswerLoads();
    r.Frames(2);
    EXPECT_EQ(r.Logged("Rewarded ad loaded with response : scripted response"), 1);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(r.TextOf("Canvas/Offer/Watch/Label"), "WATCH AN ADVERT FOR LIVES");
}

TEST_F(RewardedAdTest, APressBeforeTheAdvertHasLoadedDoesNothingAndLogsNothing) {
    r.ads->holdLoads = true;
    Open();
    size_t lines = r.LogSize();
    // The method is called directly, as there is no offer on the screen to tap.
    r.Object("Canvas").GetComponent<game::RewardedAdManager>()->ShowRewardedAd();
    r.Frames(3);
    EXPECT_EQ(r.ads->Count("Show"), 0);
    // Comparing the log's size catches a new line of whatever level or wording.
    EXPECT_EQ(r.LogSize(), lines);
    EXPECT_EQ(r.SceneName(), "GameOver");
}

// livesAfter depends on the amount alone: 4 saved lives and a reward of 1 give 1, not 5. The log
// line keeps the amount as it came, so 2.5 is logged although 2 lives are saved.
struct RewardCase {
    int32_t livesBefore;
    double amount;
    int32_t livesAfter;
    const char* logged;
};

TEST_F(RewardedAdTest, TheRewardReplacesTheSavedLivesWithItsFractionDropped) {
    const RewardCase cases[] = {
        {-1, 3, 3, "Rewarded ad rewarded the user. Type: lives, amount: 3."},
        {-1, 2.5, 2, "Rewarded ad rewarded the user. Type: lives, amount: 2.5."},
        {4, 1, 1, "Rewarded ad rewarded the user. Type: lives, amount: 1."},
        {-1, 0.75, 0, "Rewarded ad rewarded the user. Type: lives, amount: 0.75."},
    };
    for (const RewardCase& c : cases) {
        // A fresh runner for each row keeps the record, the log and the network's counts apart;
        // the checks for exactly one log line need that.
        ads_tests::AdsRunner runner;
        runner.WriteRecord({1, 1, c.livesBefore, 48250, 2, 0, 1, 0});
        ASSERT_TRUE(runner.Load("GameOver"));
        runner.Frames(2);
        runner.Tap("Canvas/Offer/Watch");
        ASSERT_NE(runner.ads->shown(), nullptr) << c.amount;
        // The reward comes while the advert is still on the screen, and the close follows as a
        // separate event.
        runner.ads->Reward({"lives", c.amount});
        runner.ads->Close();
        runner.Frames(1);
        auto record = runner.Record();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->lifeCount, c.livesAfter) << c.amount;
        EXPECT_EQ(record->score, 48250) << "the rest of the record stays";
        EXPECT_EQ(record->checkPoint, 2);
        EXPECT_EQ(runner.Logged(c.logged), 1) << c.logged;
        EXPECT_EQ(runner.Logged("Rewarded Ad full screen content closed."), 1);
        EXPECT_EQ(runner.SceneName(), "SceneLoader");
    }
}

TEST(RewardedAdLives, AmountsTheRecordCannotHoldAreHeldAtItsEnds) {
    using game::RewardedAdManager;
    // The fraction is dropped towards zero: -2.5 becomes -2, where rounding down would give -3.
    EXPECT_EQ(RewardedAdManager::LivesFor(-2.5), -2);
    // Converting a double that does not fit an int32_t is undefined in C++, so the amount has to
    // be limited before the conversion, not after it.
    EXPECT_EQ(RewardedAdManager::LivesFor(1e20), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(RewardedAdManager::LivesFor(-1e20), std::numeric_limits<int32_t>::min());
    // NaN compares false with both limits, so a range check alone does not catch it.
    EXPECT_EQ(RewardedAdManager::LivesFor(std::nan("")), 0);
    EXPECT_EQ(RewardedAdManager::LivesFor(std::numeric_limits<double>::infinity()),
              std::numeric_limits<int32_t>::max());
}

TEST_F(RewardedAdTest, AfterTheRewardTheIntroCardShowsTheNewLivesAndTheLevelStartsAtTheSavedCheckpoint) {
    Open();
    Watch();
    // The advert is deliberately left open after the reward, to see what happens underneath it.
    r.ads->Reward({"lives", 3});
    r.Frames(2);
    ASSERT_EQ(r.SceneName(), "SceneLoader") << "the intro card loads under the advert";
    EXPECT_EQ(r.TextOf("Canvas/Info/Lives"), "3");
    EXPECT_EQ(r.TextOf("Canvas/Stage/Number"), "1");
    EXPECT_EQ(r.TextOf("Canvas/Stage/Level"), "1");
    // Five seconds are more than the card's own 2 s, so it would have moved on if its time ran
    // under the advert.
    r.Seconds(5);
    EXPECT_EQ(r.SceneName(), "SceneLoader") << "its 2 s wait for the advert to close";
    r.ads->Close();
    // The full 2 s are still to come after the close, so none of them passed while the advert
    // showed.
    EXPECT_NEAR(r.RunUntilScene("1-1", 3), 2.0f, 0.1f);
    r.Frames(2);
    EXPECT_EQ(PlayerController::lifeCount, 3);
    engine::GameObject* hero = r.scene().FindWithTag("Player");
    engine::GameObject* checkpoint = r.Find("Checkpoint 2");
    ASSERT_TRUE(hero && checkpoint);
    // The record names checkpoint 2. Only x is compared, within half a unit.
    EXPECT_NEAR(hero->transform().position().x, checkpoint->transform().position().x, 0.5f);
}

TEST_F(RewardedAdTest, ClosingWithoutTheRewardKeepsTheLivesAndLoadsAnotherAdvert) {
    Open();
    Watch();
    EXPECT_FALSE(Offered()) << "the advert on the screen is no longer on offer";
    r.ads->Close();
    r.Frames(2);
    EXPECT_EQ(r.Logged("Rewarded Ad full screen content closed."), 1);
    // The first load came with the card, the second after the close.
    EXPECT_EQ(r.ads->Count(kLoad), 2);
    EXPECT_TRUE(Offered()) << "the new advert is on offer";
    EXPECT_EQ(r.Record()->lifeCount, -1);
    EXPECT_EQ(r.SceneName(), "GameOver");
}

TEST_F(RewardedAdTest, AFailedLoadIsLoggedAndNothingIsOffered) {
    r.ads->loadsSucceed = false;
    Open();
    EXPECT_EQ(r.LoggedError("Rewarded ad failed to load an ad with error : No fill (code 3)"), 1);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(r.ads->Count(kLoad), 1) << "not retried";
    // Just past the 10 s after which a card with no offer leaves.
    r.Seconds(10.1f);
    EXPECT_EQ(r.SceneName(), "Entry") << "with nothing on offer the card times out as before";
}

TEST_F(RewardedAdTest, AFailedShowIsLoggedAndAnsweredWithANewLoad) {
    r.ads->showFails = true;
    Open();
    Watch();
    r.Frames(1);
    EXPECT_EQ(r.LoggedError("Rewarded ad failed to open full screen content with error : "
                            "The app is in the background (code 1)"),
              1);
    // The failed advert is replaced by a second load, and the lives stay at the -1 that Open()
    // wrote.
    EXPECT_EQ(r.ads->Count(kLoad), 2);
    EXPECT_EQ(r.Record()->lifeCount, -1);
}

TEST_F(RewardedAdTest, NoThanksLeavesForTheTitleMenu) {
    Open();
    ASSERT_TRUE(Offered());
    // Longer than the 10 s limit of a card without an offer, so still being here shows that the
    // offer stops the timeout.
    r.Seconds(15);
    EXPECT_EQ(r.SceneName(), "GameOver") << "the card waits while it offers lives";
    r.Tap("Canvas/Offer/NoThanks");
    r.Frames(1);
    EXPECT_EQ(r.SceneName(), "Entry");
}

TEST_F(RewardedAdTest, TheKeyboardWorksTheOfferAndEscapeLeaves) {
    Open();
    ASSERT_TRUE(Offered());
    r.Press(engine::Key::Left);
    r.Press(engine::Key::Return);
    EXPECT_EQ(r.ads->Count("Show"), 1) << "the focus starts on the watch button";
    // Closed without a reward, the card stays and offers the newly loaded advert, so Escape can be
    // tried on the same card.
    r.ads->Close();
    r.Frames(2);
    ASSERT_TRUE(Offered());
    r.Press(engine::Key::Escape);
    r.Frames(1);
    EXPECT_EQ(r.SceneName(), "Entry");
}

TEST(RewardedAdOffline, WithoutNetworkTheCardOffersNothingAndLeavesAsBefore) {
    // A plain MenuRunner, without the scripted network that AdsRunner puts in.
    scenes_tests::MenuRunner r;
    r.WriteRecord({1, 1, -1, 48250, 2, 0, 1, 0});
    ASSERT_TRUE(r.Load("GameOver"));
    r.Frames(2);
    EXPECT_FALSE(r.Shown("Canvas/Offer"));
    // RunUntilScene gives the seconds it took; the 11 is only how long it may try.
    EXPECT_LT(r.RunUntilScene("Entry", 11), 10.1f);
}

}  // namespace
