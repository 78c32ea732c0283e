// Web pages reach the platform's URL opener only as http or https addresses.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/platform/UrlOpener.h"
#include "tests/support/SceneRunner.h"

namespace {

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

}  // namespace
