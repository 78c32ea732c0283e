// The simulated network a tester plays with (--ads simulated): the placeholder card closes
// only after 2 s of real time, grants the configured reward, and takes the input while it
// shows; the placeholder consent form answers agree, disagree or dismiss.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/AdvertService.h"
#include "engine/platform/ConsentService.h"
#include "engine/platform/SimulatedAdvertising.h"
#include "engine/platform/SimulatedConsent.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/PlaceholderCards.h"
#include "engine/runtime/PlatformModule.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/SceneRunner.h"

namespace {

using engine::Advert;

// Plays through the simulated adverts and consent form as a tester would, with clicks, taps and
// keys instead of a scripted backend. The services put up a placeholder card, the test finds its
// buttons through the card's layout, and the outcome comes back through the usual callbacks.
// Frames serve as the clock, 60 to a second, so the counts between clicks decide whether a card
// may close yet. The last test checks the layout arithmetic alone, without an engine.
struct SimulatedAdsTest : ::testing::Test {
    testing_support::SceneRunner runner;
    // The amount and type given here are what the rewarded test later hears as "coins 2.5".
    void SetUp() override { engine::UseSimulatedAds(runner.engine(), 2.5, "coins"); }
    engine::AdvertService& ads() { return *engine::AdvertService::Of(runner.scene()); }
    engine::PlaceholderCards& cards() { return *runner.scene().System<engine::PlaceholderCards>(); }
    // Press and release are both queued before the frame runs, so one call is one complete click.
    // It goes straight to the UI's pointers, not through the runner's input.
    void Click(engine::Vector2 at) {
        auto& pointers = runner.scene().System<engine::UiSystem>()->pointers();
        pointers.Down(3, at);
        pointers.Up(3, at);
        runner.Frames(1);
    }
    // Loads an advert, shows it and writes what the game hears into heard. The callbacks keep a
    // reference to that list, so the caller's list must live as long as they can fire.
    std::shared_ptr<Advert> Shown(bool rewarded, std::vector<std::string>& heard) {
        std::shared_ptr<Advert> advert;
        auto done = [&](std::shared_ptr<Advert> a, std::optional<engine::AdError>) { advert = a; };
        if (rewarded)
            ads().LoadRewarded("unit/2", {}, done);
        else
            ads().LoadInterstitial("unit/1", {}, done);
        runner.Frames(1);
        EXPECT_TRUE(advert);
        // EXPECT_TRUE only records the failure, and ASSERT_TRUE cannot be used in a function that
        // returns a value. This line prevents a null dereference below.
        if (!advert) return advert;
        advert->onFullScreenContentClosed = [&heard] { heard.push_back("closed"); };
        if (rewarded)
            ads().Show(advert, [&heard](const engine::AdReward& r) {
                // Three characters are enough for the configured amount: "2.500000" becomes "2.5".
                heard.push_back(r.type + " " + std::to_string(r.amount).substr(0, 3));
            });
        else
            ads().Show(advert);
        return advert;
    }
};

TEST_F(SimulatedAdsTest, TheCardClosesOnlyAfterTwoSecondsOfRealTime) {
    std::vector<std::string> heard;
    Shown(false, heard);
    engine::Vector2 close = cards().layout().close.centre();
    // With the click's own frame this makes 61 frames, about 1.02 s, which is too early to close.
    runner.Frames(60);
    Click(close);
    runner.Frames(1);
    EXPECT_TRUE(heard.empty()) << "not yet";
    EXPECT_TRUE(ads().showing());
    // By the second click's frame 60 + 1 + 1 + 60 + 1 = 123 frames have passed since the show,
    // about 2.05 s, so the same click now works.
    runner.Frames(60);
    Click(close);
    runner.Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(ads().showing());
}

TEST_F(SimulatedAdsTest, ClosingARewardedCardGrantsTheConfiguredReward) {
    std::vector<std::string> heard;
    Shown(true, heard);
    // 121 frames are about 2.02 s, just past the wait. The Return key then closes the card as a
    // click would.
    runner.Frames(121);
    runner.input().Tap(engine::Key::Return);
    runner.Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"coins 2.5", "closed"}));
}

TEST_F(SimulatedAdsTest, WhileTheCardShowsTheGameHearsNoKeyAndNoTap) {
    std::vector<std::string> heard;
    Shown(false, heard);
    // Lets the card come up first, so that the key and the finger below arrive while it is already
    // showing.
    runner.Frames(1);
    auto* input = runner.scene().System<engine::Input>();
    runner.input().KeyDown(engine::Key::F);
    runner.input().TouchDown(5, {100, 100});
    runner.Frames(1);
    EXPECT_FALSE(input->GetKeyDown(engine::Key::F));
    // The touch must be missing from both views of the input, the list of pointer changes and the
    // list of current touches.
    EXPECT_TRUE(input->pointerChanges().empty());
    EXPECT_TRUE(input->touches().empty());
    runner.input().TouchUp(5, {100, 100});
    runner.input().KeyUp(engine::Key::F);
}

TEST_F(SimulatedAdsTest, TheConsentFormAsksUntilTheUserAgreesOrDisagrees) {
    auto& consent = *engine::ConsentService::Of(runner.scene());
    EXPECT_EQ(consent.Status(), engine::ConsentStatus::Required);
    EXPECT_TRUE(consent.IsConsentFormAvailable());
    std::shared_ptr<engine::ConsentForm> form;
    consent.LoadConsentForm(
        [&](std::shared_ptr<engine::ConsentForm> f, std::optional<engine::FormError>) { form = f; });
    runner.Frames(1);
    int dismissals = 0;
    // Counts only dismissals without an error, since !e adds 1 when the optional is empty and 0
    // otherwise.
    auto show = [&] { consent.Show(form, [&](std::optional<engine::FormError> e) { dismissals += !e; }); };
    show();
    runner.Frames(1);
    Click(cards().layout().close.centre());
    runner.Frames(1);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(consent.Status(), engine::ConsentStatus::Required) << "dismissing answers nothing";
    // The same form object is shown again. Unlike an advert, it is not used up by one showing.
    show();
    runner.Frames(1);
    Click(cards().layout().disagree.centre());
    runner.Frames(1);
    EXPECT_EQ(dismissals, 2);
    EXPECT_EQ(consent.Status(), engine::ConsentStatus::Obtained) << "a refusal is an answer too";
}

TEST(PlaceholderCardsLayout, ThePartsFitInsideThePanelOnNarrowAndWideScreens) {
    // Three widths at one height: 16:9, a wider 20:9 and a narrow 4:3. Each failure prints the
    // width it happened at.
    for (engine::Vector2 screen :
         {engine::Vector2{480, 270}, engine::Vector2{600, 270}, engine::Vector2{360, 270}}) {
        auto l = engine::PlaceholderCards::LayoutFor(screen);
        for (const auto& box : {l.close, l.agree, l.disagree}) {
            EXPECT_GE(box.min.x, l.panel.min.x) << screen.x;
            EXPECT_LE(box.min.x + box.size.x, l.panel.min.x + l.panel.size.x) << screen.x;
            EXPECT_GE(box.min.y, l.panel.min.y) << screen.x;
            EXPECT_LE(box.min.y + box.size.y, l.panel.min.y + l.panel.size.y) << screen.x;
        }
        // The buttons were only compared with the panel. This adds that the panel's right edge
        // stays on the screen, for example at 360 or less on the narrowest one.
        EXPECT_LE(l.panel.min.x + l.panel.size.x, screen.x);
    }
}

}  // namespace
