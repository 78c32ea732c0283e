// The consent flow on the title menu (GdprMessage in "Entry"), with the consent SDK under the
// test's control: the form shows while consent is required and comes back after each
// dismissal; a user who needs no consent never sees it; any error ends the flow silently.
#include <gtest/gtest.h>

#include "game/BuildSettings.h"
#include "tests/game/ads/AdsRunner.h"

namespace {

using engine::ConsentStatus;

// The runner puts the scripted consent in place before any scene loads, and the flow starts during
// the four frames of Open(). Tests that need another status or no form must therefore set it
// before they call Open().
struct GdprMessageTest : ::testing::Test {
    ads_tests::AdsRunner r;
    void Open() {
        ASSERT_TRUE(r.Load("Entry"));
        r.Frames(4);
    }
};

TEST_F(GdprMessageTest, TheTitleMenuRefreshesTheConsentInformationWithTheGamesSettings) {
    Open();
    EXPECT_EQ(r.consent->Count("Update"), 1);
    EXPECT_FALSE(r.consent->lastRequest.tagForUnderAgeOfConsent);
    // The expected value follows the build setting, so the test holds whichever way the game is
    // built.
    EXPECT_EQ(r.consent->lastRequest.debugGeography, game::build::kConsentDebugGeography
                                                         ? engine::DebugGeography::EEA
                                                         : engine::DebugGeography::Disabled);
    EXPECT_TRUE(r.consent->lastRequest.testDeviceIds.empty()) << "the game registers no test devices";
}

TEST_F(GdprMessageTest, AUserWhoNeedsNoConsentNeverSeesTheFormThoughOneIsLoaded) {
    r.consent->status = ConsentStatus::NotRequired;
    Open();
    EXPECT_EQ(r.consent->Count("LoadForm"), 1);
    EXPECT_EQ(r.consent->Count("Show"), 0);
    // Three more seconds rule out a form that is merely late.
    r.Seconds(3);
    EXPECT_EQ(r.consent->Count("Show"), 0);
}

TEST_F(GdprMessageTest, ADismissedFormComesBackAtOnceUntilTheUserAnswers) {
    Open();
    ASSERT_TRUE(r.consent->formShown());
    EXPECT_EQ(r.consent->Count("Show"), 1);
    // Dismissing without a status leaves consent required, so the flow loads and shows another
    // form.
    r.consent->Dismiss();
    r.Frames(3);
    EXPECT_TRUE(r.consent->formShown()) << "still required: shown again";
    EXPECT_EQ(r.consent->Count("Show"), 2);
    r.consent->Dismiss(ConsentStatus::Obtained);
    r.Frames(3);
    EXPECT_FALSE(r.consent->formShown());
    EXPECT_EQ(r.consent->Count("Show"), 2);
    // One load comes from opening the menu and one from each of the two dismissals; the third form
    // is loaded but not shown.
    EXPECT_EQ(r.consent->Count("LoadForm"), 3) << "a fresh form is ready for later";
}

TEST_F(GdprMessageTest, WhileTheFormShowsTheMenuStandsStill) {
    Open();
    ASSERT_TRUE(r.consent->formShown());
    // This is game time, which must not advance although two seconds of frames are run below.
    double clock = r.scene().time().time;
    r.Seconds(2);
    EXPECT_NEAR(r.scene().time().time, clock, 1e-9);
    r.consent->Dismiss(ConsentStatus::Obtained);
    r.Seconds(1);
    // The bound is 0.9 rather than a full second, to leave the flow a few frames to let the clock
    // go again.
    EXPECT_GT(r.scene().time().time, clock + 0.9);
}

// The counts show how far the flow gets: an error in one step leaves the counts of the later steps
// at 0.
struct ErrorCase {
    const char* step;
    int updates, loads, shows;
};

TEST_F(GdprMessageTest, AnErrorAtAnyStepEndsTheFlowSilently) {
    const ErrorCase cases[] = {{"update", 1, 0, 0}, {"load", 1, 1, 0}, {"show", 1, 1, 1}};
    for (const ErrorCase& c : cases) {
        // Each row needs its own runner, because the call counts and the scripted errors would
        // carry over to the next one. The fixture's own runner is not opened here.
        ads_tests::AdsRunner runner;
        engine::FormError error{7, "Something went wrong"};
        // Wrapped in std::string to compare the text; comparing the bare pointers would compare
        // addresses.
        if (std::string(c.step) == "update") runner.consent->updateError = error;
        if (std::string(c.step) == "load") runner.consent->loadError = error;
        if (std::string(c.step) == "show") runner.consent->showError = error;
        ASSERT_TRUE(runner.Load("Entry"));
        runner.Seconds(2);
        EXPECT_EQ(runner.consent->Count("Update"), c.updates) << c.step;
        EXPECT_EQ(runner.consent->Count("LoadForm"), c.loads) << c.step;
        EXPECT_EQ(runner.consent->Count("Show"), c.shows) << c.step;
        EXPECT_FALSE(runner.consent->formShown()) << c.step;
        EXPECT_FALSE(runner.engine().log().ContainsError("")) << c.step << ": nothing is logged";
    }
}

TEST_F(GdprMessageTest, NoFormAvailableLoadsNothing) {
    // Set before Open(), because the flow asks for the form during the opening frames.
    r.consent->formAvailable = false;
    Open();
    EXPECT_EQ(r.consent->Count("LoadForm"), 0);
}

}  // namespace
