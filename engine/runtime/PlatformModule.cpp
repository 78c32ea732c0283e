/*
 * Gives scenes their link opener, adverts and consent through system installers, callbacks that
 * receive a Scene. The offline backends go in with the services themselves; the simulated ones are
 * swapped in afterwards, so the installer of InstallPlatform has to run on a scene before that of
 * UseSimulatedAds. Whatever an installer captures is shared by the scenes it serves, while what it
 * makes inside its body is new for each.
 */
#include "engine/runtime/PlatformModule.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/platform/AdvertService.h"
#include "engine/platform/ConsentService.h"
#include "engine/platform/OfflineAdvertising.h"
#include "engine/platform/OfflineConsent.h"
#include "engine/platform/SimulatedAdvertising.h"
#include "engine/platform/SimulatedConsent.h"
#include "engine/platform/UrlOpener.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"
#include "engine/runtime/PlaceholderCards.h"

namespace engine {

void InstallPlatform(Engine& engine, Backend backend) {
    std::shared_ptr<UrlOpener> opener;
    if (backend == Backend::Window)
        opener = std::make_shared<SdlUrlOpener>();
    else
        opener = std::make_shared<RecordingUrlOpener>();
    engine.AddSystemInstaller([opener](Scene& scene) {
        scene.AddSystem(std::make_unique<UrlService>(scene, opener));
        scene.AddSystem(std::make_unique<AdvertService>(scene, std::make_shared<OfflineAdvertising>()));
        scene.AddSystem(std::make_unique<ConsentService>(scene, std::make_shared<OfflineConsent>()));
    });
}

bool ParseAdsMode(const std::string& text, AdsMode& mode) {
    // The match is exact and case-sensitive; other text leaves the caller's mode as it was.
    if (text == "offline")
        mode = AdsMode::Offline;
    else if (text == "simulated")
        mode = AdsMode::Simulated;
    else
        return false;
    return true;
}

void UseSimulatedAds(Engine& engine, double rewardAmount, const std::string& rewardType) {
    auto adverts = std::make_shared<SimulatedAdvertising>();
    adverts->reward = {rewardType, rewardAmount};
    auto consent = std::make_shared<SimulatedConsent>();
    engine.AddSystemInstaller([adverts, consent](Scene& scene) {
        // A scene without the service is skipped, not an error.
        if (auto* ads = AdvertService::Of(scene)) ads->Use(adverts);
        if (auto* form = ConsentService::Of(scene)) form->Use(consent);
        scene.AddSystem(std::make_unique<PlaceholderCards>(scene, adverts, consent));
    });
}

}  // namespace engine
