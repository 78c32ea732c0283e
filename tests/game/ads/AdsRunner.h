#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AdvertService.h"
#include "engine/platform/ConsentService.h"
#include "engine/platform/ScriptedAdvertising.h"
#include "engine/platform/ScriptedConsent.h"
#include "tests/game/scenes/MenuRunner.h"

namespace ads_tests {

/// The project's own scenes with the advertising network and the consent SDK under the
/// test's control.
struct AdsRunner : scenes_tests::MenuRunner {
    std::shared_ptr<engine::ScriptedAdvertising> ads = std::make_shared<engine::ScriptedAdvertising>();
    std::shared_ptr<engine::ScriptedConsent> consent = std::make_shared<engine::ScriptedConsent>();

    AdsRunner() {
        engine::AdvertService::Of(scene())->Use(ads);
        engine::ConsentService::Of(scene())->Use(consent);
    }
    engine::AdvertService& service() { return *engine::AdvertService::Of(scene()); }
    /// Lines of the log (at `level`) that are exactly `text`.
    int Logged(const std::string& text, engine::Log::Level level = engine::Log::Level::Info) {
        int n = 0;
        for (const auto& line : engine().log().Lines()) n += line.level == level && line.text == text;
        return n;
    }
    int LoggedError(const std::string& text) { return Logged(text, engine::Log::Level::Error); }
    size_t LogSize() { return engine().log().Lines().size(); }
};

}  // namespace ads_tests
