// Web pages reach the platform's URL opener only as http or https addresses, app-store pages
// only as "market://details?id=" and a package identifier.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/platform/UrlOpener.h"
#include "tests/support/SceneRunner.h"

namespace {

// Sends addresses through UrlService and looks at three things: the returned answer, what the
// recording opener received, and what the log says. The service checks the address first, and only
// one that passes reaches the opener, which may still turn it down. A rejected address is logged
// as an error, while a store page that no handler takes is logged without being one. The last test
// calls the desktop opener directly, with no scene or service.
TEST(UrlOpenerTest, OnlyWebAddressesArePassedOnAndHeadlessOpensNothing) {
    testing_support::SceneRunner runner;
    engine::Scene& scene = runner.scene();
    auto* service = scene.System<engine::UrlService>();
    ASSERT_NE(service, nullptr);
    auto* recording = dynamic_cast<engine::RecordingUrlOpener*>(&service->opener());
    ASSERT_NE(recording, nullptr) << "headless runs never open a browser";
    EXPECT_TRUE(engine::UrlService::Open(scene, "https://example.org/privacy"));
    EXPECT_TRUE(engine::UrlService::Open(scene, "http://example.org/"));
    for (const char* bad :
         {"file:///etc/passwd", "javascript:alert(1)", "", "example.org", "ftp://x", " https://x"})
        EXPECT_FALSE(engine::UrlService::Open(scene, bad)) << bad;
    EXPECT_EQ(recording->opened,
              (std::vector<std::string>{"https://example.org/privacy", "http://example.org/"}));
    EXPECT_TRUE(runner.engine().log().ContainsError("file:///etc/passwd"));
}

// One address and whether the service should hand it to the opener.
struct StoreCase {
    const char* url;
    bool passed;
};

TEST(UrlOpenerTest, StorePagesPassOnlyInTheirExactForm) {
    // The identifier needs at least two parts joined by dots, so "app" fails. No part may be
    // empty, as in "com..example" or "com.example.", and the first may not begin with a digit.
    // Underscores and capitals are allowed, but anything after the identifier is refused, and the
    // prefix must be in lower case.
    const StoreCase cases[] = {
        {"market://details?id=com.example.app", true},
        {"market://details?id=org.fruit_run.Puzzle2", true},
        {"market://details?id=", false},
        {"market://details?id=app", false},
        {"market://details?id=com.example.", false},
        {"market://details?id=com..example", false},
        {"market://details?id=1com.example", false},
        {"market://details?id=com.example.app&referrer=x", false},
        {"market://details?id=com.example app", false},
        {"market://details?id=com.example;rm", false},
        {"market://search?q=fruit", false},
        {"MARKET://details?id=com.example.app", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // A new runner for each case starts with an empty record and log, so the counts below
        // belong to this address alone.
        testing_support::SceneRunner runner;
        engine::Scene& scene = runner.scene();
        auto& recording =
            static_cast<engine::RecordingUrlOpener&>(scene.System<engine::UrlService>()->opener());
        EXPECT_EQ(engine::UrlService::Open(scene, c.url), c.passed);
        EXPECT_EQ(recording.opened.size(), c.passed ? 1u : 0u);
        // The error appears exactly when the address is refused: a passed one must leave no error
        // that mentions it.
        EXPECT_EQ(runner.engine().log().ContainsError(c.url), !c.passed);
    }
}

TEST(UrlOpenerTest, AStorePageNoHandlerTakesIsLoggedAndIgnored) {
    testing_support::SceneRunner runner;
    engine::Scene& scene = runner.scene();
    auto& recording = static_cast<engine::RecordingUrlOpener&>(scene.System<engine::UrlService>()->opener());
    // The address is valid and does reach the opener, which now answers no. This separates "not
    // handled here" from "not allowed".
    recording.accepts = false;
    const std::string store = "market://details?id=com.example.app";
    EXPECT_FALSE(engine::UrlService::Open(scene, store));
    EXPECT_TRUE(runner.engine().log().Contains("no app store here takes \"" + store + "\""));
    EXPECT_FALSE(runner.engine().log().ContainsError(store)) << "a desktop without a store is no fault";
    // A web page the system refuses is still an error.
    EXPECT_FALSE(engine::UrlService::Open(scene, "https://example.org/"));
    // The same refusal by the opener is an error for a web page, so the level of the message
    // depends on the kind of address.
    EXPECT_TRUE(runner.engine().log().ContainsError("could not open \"https://example.org/\""));
}

TEST(UrlOpenerTest, TheDesktopsOpenerRefusesStorePagesWithoutAskingTheSystem) {
    engine::SdlUrlOpener opener;
    EXPECT_FALSE(opener.Open("market://details?id=com.example.app"));
}

}  // namespace
