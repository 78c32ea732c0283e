// The engine's advertising and consent services: what the SDK reports reaches the game in
// the UI phase of a later frame, never inside the call that asked; an advert or a consent
// form on the screen holds game time and sound in any scene; the offline backends.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Scene.h"
#include "engine/platform/AdvertService.h"
#include "engine/platform/ConsentService.h"
#include "engine/platform/OfflineAdvertising.h"
#include "engine/platform/ScriptedAdvertising.h"
#include "engine/platform/ScriptedConsent.h"
#include "tests/support/SceneRunner.h"

namespace {

using engine::AdError;
using engine::Advert;

// Runs the advert and consent services against scripted backends that each fixture installs, with
// a headless scene around them. A test asks the service for something, makes the scripted side
// reward, close or dismiss, then runs frames so that the report reaches its callbacks. Checks
// placed before runner.Frames therefore see the old state and checks after it the new one. The
// scene's Time and its headless audio show whether a hold is in force. The two offline tests
// install nothing and so meet the default backends.
struct AdvertServiceTest : ::testing::Test {
    testing_support::SceneRunner runner;
    // Shared with the service by SetUp, so a test can go on scripting the network and reading its
    // call list after handing it over.
    std::shared_ptr<engine::ScriptedAdvertising> network = std::make_shared<engine::ScriptedAdvertising>();
    engine::AdvertService& ads() { return *engine::AdvertService::Of(runner.scene()); }
    engine::Time& time() { return runner.scene().time(); }
    void SetUp() override { ads().Use(network); }

    // Returns the advert one frame after asking, or null if the load failed. The callback writes
    // to a local by reference, which works only because the answer arrives inside the Frames(1)
    // below, before this function returns.
    std::shared_ptr<Advert> Loaded(bool rewarded = false) {
        std::shared_ptr<Advert> advert;
        auto done = [&](std::shared_ptr<Advert> a, std::optional<AdError>) { advert = a; };
        if (rewarded)
            ads().LoadRewarded("unit/2", {}, done);
        else
            ads().LoadInterstitial("unit/1", {}, done);
        runner.Frames(1);
        return advert;
    }
    bool SoundHeld() {
        auto& backend = runner.scene().System<engine::AudioSystem>()->backend();
        // The cast is unchecked: it relies on the runner's scene using the headless audio backend.
        return static_cast<engine::HeadlessAudio&>(backend).held();
    }
};

TEST_F(AdvertServiceTest, ALoadIsAnsweredInTheNextFrameNeverInsideTheCall) {
    // Zero can stand for "not answered yet" because a real answer comes in frame askedIn + 1,
    // which is at least 1.
    uint64_t answeredIn = 0;
    uint64_t askedIn = time().frameCount;
    ads().LoadInterstitial("unit/1", {}, [&](std::shared_ptr<Advert> advert, std::optional<AdError> error) {
        EXPECT_TRUE(advert);
        EXPECT_FALSE(error);
        answeredIn = time().frameCount;
    });
    EXPECT_EQ(answeredIn, 0u) << "the scripted network answered at once, the game hears it later";
    runner.Frames(1);
    EXPECT_EQ(answeredIn, askedIn + 1);
    EXPECT_EQ(network->calls, (std::vector<std::string>{"Load interstitial unit/1"}));
}

TEST_F(AdvertServiceTest, AnAdvertOnTheScreenHoldsGameTimeAndSoundButLeavesTheTimeScale) {
    auto advert = Loaded();
    ASSERT_TRUE(ads().CanShow(advert));
    int closed = 0;
    advert->onFullScreenContentClosed = [&] { ++closed; };
    ASSERT_TRUE(ads().Show(advert));
    runner.Frames(1);
    // Read only after a frame with the advert up, so the 120 frames that follow must add exactly
    // nothing and the doubles can be compared for equality.
    double clock = time().time;
    runner.Frames(120);
    EXPECT_TRUE(ads().showing());
    EXPECT_EQ(time().time, clock);
    EXPECT_EQ(time().timeScale, 1) << "the game's own time scale is untouched";
    EXPECT_TRUE(SoundHeld());
    EXPECT_FALSE(ads().CanShow(advert)) << "an advert shows once";
    network->Close();
    // Close is only a report from the network. The game's callback has to wait for the next frame,
    // so the count is still 0 here.
    EXPECT_EQ(closed, 0);
    runner.Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads().showing());
    runner.Frames(60);
    // 60 frames of 1/60 s add 1.0 s. The tolerance of 0.025 s, a frame and a half, leaves room for
    // the frame in which the hold ends.
    EXPECT_NEAR(time().time, clock + 1.0, 1.5 / 60);
    EXPECT_FALSE(SoundHeld());
}

TEST_F(AdvertServiceTest, TheRewardComesOnceAndBeforeTheClose) {
    auto advert = Loaded(true);
    std::vector<std::string> heard;
    advert->onFullScreenContentClosed = [&] { heard.push_back("closed"); };
    ads().Show(advert,
               [&](const engine::AdReward& r) { heard.push_back(r.type + " " + std::to_string(r.amount)); });
    network->Reward({"lives", 3});
    // A network that reports the same reward twice must not pay the player twice. Both reports and
    // the close are waiting when the single frame below runs.
    network->Reward({"lives", 3});
    network->Close();
    runner.Frames(1);
    // std::to_string prints a floating-point amount with six decimals, hence "3.000000". Comparing
    // the whole list checks the order as well as the count.
    EXPECT_EQ(heard, (std::vector<std::string>{"lives 3.000000", "closed"}));
}

TEST_F(AdvertServiceTest, ADestroyedAdvertShowsNothingAndReportsNothing) {
    auto advert = Loaded();
    int closed = 0;
    advert->onFullScreenContentClosed = [&] { ++closed; };
    ads().Destroy(advert);
    EXPECT_FALSE(ads().CanShow(advert));
    EXPECT_FALSE(ads().Show(advert));
    EXPECT_FALSE(ads().showing());
    EXPECT_EQ(network->Count("Destroy"), 1);
    // The service itself turns the show down, so the network hears of the destruction and of
    // nothing else.
    EXPECT_EQ(network->Count("Show"), 0);
}

TEST_F(AdvertServiceTest, OnlyOneAdvertShowsAtATime) {
    auto first = Loaded(), second = Loaded();
    ASSERT_TRUE(ads().Show(first));
    EXPECT_FALSE(ads().CanShow(second));
    EXPECT_FALSE(ads().Show(second));
    // Holds are counted. The first show raises the count from 0 to 1 and the refused one must
    // leave it there, or closing the first advert would not set the clock going again.
    EXPECT_EQ(time().outsideHolds, 1);
}

TEST_F(AdvertServiceTest, AFailedShowReleasesTheHoldAndSaysWhy) {
    // The show is accepted and its failure arrives as a report, so a frame has to run before the
    // reason can be read.
    network->showFails = true;
    auto advert = Loaded();
    std::string why;
    advert->onFullScreenContentFailed = [&](const AdError& e) { why = e.ToString(); };
    ads().Show(advert);
    runner.Frames(1);
    EXPECT_EQ(why, "The app is in the background (code 1)");
    EXPECT_FALSE(ads().showing());
    // A hold left behind here would freeze the game with no advert on the screen to close.
    EXPECT_EQ(time().outsideHolds, 0);
}

TEST(OfflineAdvertising, NoAdvertIsEverReadyAndTheGameGoesOn) {
    testing_support::SceneRunner runner;
    auto& ads = *engine::AdvertService::Of(runner.scene());
    ASSERT_NE(dynamic_cast<engine::OfflineAdvertising*>(&ads.backend()), nullptr) << "offline by default";
    bool initialized = false, failed = false;
    ads.Initialize([&] { initialized = true; });
    ads.LoadInterstitial("unit/1", {}, [&](std::shared_ptr<Advert> advert, std::optional<AdError> error) {
        // True only when both halves of the answer agree: no advert, and an error that says so.
        failed = !advert && error.has_value();
    });
    runner.Frames(1);
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(failed);
    double clock = runner.scene().time().time;
    runner.Frames(60);
    // A failed load takes no hold, so 60 frames move the game clock on by the usual second.
    EXPECT_NEAR(runner.scene().time().time, clock + 1.0, 1.5 / 60);
}

// Same arrangement as the advert fixture: the scripted SDK is in place before the test body runs,
// and the test keeps its own pointer to it.
struct ConsentServiceTest : ::testing::Test {
    testing_support::SceneRunner runner;
    std::shared_ptr<engine::ScriptedConsent> sdk = std::make_shared<engine::ScriptedConsent>();
    engine::ConsentService& consent() { return *engine::ConsentService::Of(runner.scene()); }
    void SetUp() override { consent().Use(sdk); }
};

TEST_F(ConsentServiceTest, TheFormHoldsGameTimeUntilItsDismissalReachesTheGame) {
    std::shared_ptr<engine::ConsentForm> form;
    consent().LoadConsentForm(
        [&](std::shared_ptr<engine::ConsentForm> f, std::optional<engine::FormError>) { form = f; });
    EXPECT_FALSE(form) << "answered in a later frame";
    runner.Frames(1);
    ASSERT_TRUE(form);
    bool dismissed = false;
    // An empty error means the form was dismissed normally, so dismissed becomes true only on
    // success.
    ASSERT_TRUE(consent().Show(form, [&](std::optional<engine::FormError> e) { dismissed = !e; }));
    EXPECT_FALSE(consent().Show(form, nullptr)) << "one form at a time";
    // No frame has run since Show, so the equality below also proves that the hold starts with the
    // call itself and not one frame later.
    double clock = runner.scene().time().time;
    runner.Frames(30);
    EXPECT_EQ(runner.scene().time().time, clock);
    sdk->Dismiss();
    runner.Frames(1);
    EXPECT_TRUE(dismissed);
    EXPECT_FALSE(consent().showing());
    EXPECT_EQ(runner.scene().time().outsideHolds, 0);
}

TEST(OfflineConsent, ConsentIsNotRequiredAndNoFormIsAvailable) {
    testing_support::SceneRunner runner;
    auto& consent = *engine::ConsentService::Of(runner.scene());
    // Two layers keep two answers apart: the outer optional tells whether the callback ran at all,
    // the inner one whether it carried an error.
    std::optional<std::optional<engine::FormError>> updated;
    consent.Update({}, [&](std::optional<engine::FormError> e) { updated = e; });
    runner.Frames(1);
    ASSERT_TRUE(updated.has_value());
    EXPECT_FALSE(updated->has_value()) << "the update succeeds";
    EXPECT_EQ(consent.Status(), engine::ConsentStatus::NotRequired);
    EXPECT_FALSE(consent.IsConsentFormAvailable());
}

}  // namespace
