/*
 * Holds one interstitial advert ready, shows it a short delay after the player dies or clears the
 * level, and loads the next when it closes or fails to open. Start arms canShowAd and asks for the
 * first advert, and Update polls PlayerController's static flags to start the delay. Loading and
 * showing meet only in interstitialAd, which is null while a load is under way.
 */
#include "game/ads/IntAd.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/platform/AdvertService.h"
#include "game/BuildSettings.h"
#include "game/player/PlayerController.h"

namespace game {

IntAd::IntAd() : _adUnitId(build::kInterstitialAdUnitId) {}

engine::AdvertService* IntAd::Ads() {
    return engine::AdvertService::Of(scene());
}

void IntAd::Start() {
    canShowAd = true;
    engine::AdvertService* ads = Ads();
    if (!ads) return;
    ads->Initialize([] {});
    LoadInterstitialAd();
}

void IntAd::LoadInterstitialAd() {
    engine::AdvertService* ads = Ads();
    if (!ads) return;
    if (interstitialAd) {
        ads->Destroy(interstitialAd);
        interstitialAd.reset();
    }
    scene().log().Info("Loading the interstitial ad.");
    engine::Ref<IntAd> self(this);
    engine::Scene* where = &scene();
    ads->LoadInterstitial(
        _adUnitId, engine::AdRequest{},
        [self, where](std::shared_ptr<engine::Advert> advert, std::optional<engine::AdError> error) {
            IntAd* me = self.Get();
            if (!me) {
                // The level was left while the advert loaded: nobody will show it.
                if (advert)
                    if (auto* ads = engine::AdvertService::Of(*where)) ads->Destroy(advert);
                return;
            }
            if (error || !advert) return;
            me->scene().log().Info("Interstitial ad loaded with response : " +
                                   advert->responseInfo().value_or(""));
            me->interstitialAd = advert;
            me->RegisterReloadHandler(advert);
        });
}

void IntAd::Update() {
    if ((PlayerController::isDead || PlayerController::levelCleared) && canShowAd) {
        StartRoutine("ShowAdDelay", ShowAdDelay());
        // The player flags can stay true for many frames, and clearing this keeps later frames
        // from starting the routine again.
        canShowAd = false;
    }
}

engine::Routine IntAd::ShowAdDelay() {
    co_await engine::Wait(kShowDelay);
    // Readiness is checked after the wait, so an advert that finishes loading during the delay can
    // still be shown.
    ShowAd();
}

void IntAd::ShowAd() {
    engine::AdvertService* ads = Ads();
    if (ads && interstitialAd && ads->CanShow(interstitialAd)) {
        scene().log().Info("Showing interstitial ad.");
        ads->Show(interstitialAd);
    } else {
        // No retry follows: canShowAd is already false, so this death or clear passes without an
        // advert.
        scene().log().Error("Interstitial ad is not ready yet.");
    }
}

// Each load brings a new advert object, so the handlers are attached again every time. They
// capture self and not the advert, because an advert holding a shared_ptr to itself in its own
// handlers would never be freed.
void IntAd::RegisterReloadHandler(const std::shared_ptr<engine::Advert>& advert) {
    engine::Ref<IntAd> self(this);
    advert->onFullScreenContentClosed = [self] {
        if (IntAd* me = self.Get()) {
            me->scene().log().Info("Interstitial Ad full screen content closed.");
            me->LoadInterstitialAd();
        }
    };
    advert->onFullScreenContentFailed = [self](const engine::AdError& error) {
        if (IntAd* me = self.Get()) {
            me->scene().log().Error("Interstitial ad failed to open full screen content with error : " +
                                    error.ToString());
            me->LoadInterstitialAd();
        }
    };
}

void IntAd::Register(engine::Registry& registry) {
    registry.Register<IntAd>("IntAd");
}

}  // namespace game
