#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Advert;
class AdvertService;
class Registry;
}  // namespace engine

namespace game {

/// The level's interstitial advert: prepared when the level starts, shown 2 s after the
/// hero dies or clears the level, at most once per level scene. A failed load is silent
/// and not retried in the scene; after an advert closed or failed to show, a new one loads.
/// While it shows, game time and sound hold (the level's 4 s waits for the restart or the
/// tally wait with it).
class IntAd : public engine::Component {
public:
    /// The network's ad unit for interstitials, a setting of the build.
    std::string _adUnitId;
    /// The advert ready to be shown, or none.
    std::shared_ptr<engine::Advert> interstitialAd;
    /// This scene's advert has not been asked for yet.
    bool canShowAd = true;

    IntAd();
    void Start() override;
    void Update() override;

    void LoadInterstitialAd();
    void ShowAd();

    static void Register(engine::Registry& registry);

    /// Seconds of game time from the death or the exit to the advert.
    static constexpr float kShowDelay = 2.0f;

private:
    engine::Routine ShowAdDelay();
    void RegisterReloadHandler(const std::shared_ptr<engine::Advert>& advert);
    engine::AdvertService* Ads();
};

}  // namespace game
