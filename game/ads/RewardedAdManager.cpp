/*
 * Carries a rewarded advert from loading to payout. Start finds the save holder and begins a load;
 * a finished load stores the advert and hooks its close and failure events, which each begin the
 * next load. Update switches the offer by what Ready says, and ShowRewardedAd passes the advert on
 * with a callback that ends in OnReward. There the lives go into the record, the next scene is
 * requested, and rewarded_ keeps the offer hidden from then on.
 */
#include "game/ads/RewardedAdManager.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/platform/AdvertService.h"
#include "engine/runtime/Engine.h"
#include "game/BuildSettings.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveManager.h"

namespace game {

RewardedAdManager::RewardedAdManager() : _adUnitId(build::kRewardedAdUnitId) {}

engine::AdvertService* RewardedAdManager::Ads() {
    return engine::AdvertService::Of(scene());
}

void RewardedAdManager::Start() {
    rewarded_ = false;
    save = gameObject().GetComponent<SaveManager>();
    // A holder beside this component wins; "Canvas" is searched when there is none. With neither,
    // adverts still load, and OnReward skips the record.
    if (!save)
        if (engine::GameObject* canvas = scene().Find("Canvas")) save = canvas->GetComponent<SaveManager>();
    if (!save)
        scene().log().Error("RewardedAdManager on \"" + gameObject().name() +
                            "\" finds no SaveManager beside it or on \"Canvas\"");
    // No advert has loaded yet, so the offer starts hidden and Update brings it up once Ready
    // holds.
    if (engine::GameObject* shown = offer.Get()) shown->SetActive(false);
    engine::AdvertService* ads = Ads();
    if (!ads) return;
    ads->Initialize([] {});
    LoadRewardedAd();
}

void RewardedAdManager::LoadRewardedAd() {
    engine::AdvertService* ads = Ads();
    if (!ads) return;
    // The old advert goes before the new request, so Ready stays false until a fresh one has
    // arrived.
    if (rewardedAd) {
        ads->Destroy(rewardedAd);
        rewardedAd.reset();
    }
    scene().log().Info("Loading the rewarded ad.");
    // The load may finish after this component is gone, so the callback asks a Ref for it instead
    // of capturing the bare pointer.
    engine::Ref<RewardedAdManager> self(this);
    engine::Scene* where = &scene();
    ads->LoadRewarded(
        _adUnitId, engine::AdRequest{},
        [self, where](std::shared_ptr<engine::Advert> advert, std::optional<engine::AdError> error) {
            RewardedAdManager* me = self.Get();
            if (!me) {
                // The scene was left while the advert loaded: nobody will show it.
                if (advert)
                    if (auto* ads = engine::AdvertService::Of(*where)) ads->Destroy(advert);
                return;
            }
            // A failed load leaves rewardedAd empty and starts no other, which keeps the offer
            // hidden.
            if (error || !advert) {
                me->scene().log().Error("Rewarded ad failed to load an ad with error : " +
                                        (error ? error->ToString() : std::string("no advert")));
                return;
            }
            me->scene().log().Info("Rewarded ad loaded with response : " +
                                   advert->responseInfo().value_or(""));
            me->rewardedAd = advert;
            me->RegisterReloadHandler(advert);
        });
}

bool RewardedAdManager::Ready() {
    engine::AdvertService* ads = Ads();
    return ads && rewardedAd && ads->CanShow(rewardedAd);
}

void RewardedAdManager::Update() {
    engine::GameObject* shown = offer.Get();
    // SetActive runs just on a change, so an offer that stays up is not activated again each
    // frame.
    bool offered = build::kRewardOffer && !rewarded_ && Ready();
    if (shown && shown->activeSelf() != offered) shown->SetActive(offered);
}

void RewardedAdManager::ShowRewardedAd() {
    // The advert may have stopped being showable since the last Update. Passing this check also
    // means Ads() below is not null.
    if (!Ready()) return;
    engine::Ref<RewardedAdManager> self(this);
    Ads()->Show(rewardedAd, [self](const engine::AdReward& reward) {
        if (RewardedAdManager* me = self.Get()) me->OnReward(reward);
    });
}

int32_t RewardedAdManager::LivesFor(double amount) {
    // The network's number is outside input: a value the record cannot hold is held at its
    // ends rather than cast into nonsense.
    if (std::isnan(amount)) return 0;
    // Truncation goes toward zero: 2.9 gives 2 and -0.5 gives 0. An amount of 3e9 stops at
    // 2147483647, and infinities land on the ends too, because both comparisons come before the
    // cast.
    double whole = std::trunc(amount);
    if (whole >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (whole <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return int32_t(whole);
}

void RewardedAdManager::OnReward(const engine::AdReward& reward) {
    // Set first, so the load that follows the advert's closing cannot bring the offer back while
    // the next scene loads.
    rewarded_ = true;
    if (SaveManager* record = save.Get()) {
        record->lifeCount = LivesFor(reward.amount);
        // Saved before the scene change is requested, because a level reads its lives from the
        // record when it starts.
        SaveData::SaveGame(*record);
    }
    scene().engine().LoadSceneAsync("SceneLoader");
    std::ostringstream amount;
    amount << reward.amount;
    scene().log().Info("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " + amount.str() +
                       ".");
}

// The handlers belong to one advert object, so each newly loaded advert needs this call; without
// it nothing would begin the next load.
void RewardedAdManager::RegisterReloadHandler(const std::shared_ptr<engine::Advert>& advert) {
    engine::Ref<RewardedAdManager> self(this);
    advert->onFullScreenContentClosed = [self] {
        if (RewardedAdManager* me = self.Get()) {
            me->scene().log().Info("Rewarded Ad full screen content closed.");
            me->LoadRewardedAd();
        }
    };
    advert->onFullScreenContentFailed = [self](const engine::AdError& error) {
        if (RewardedAdManager* me = self.Get()) {
            me->scene().log().Error("Rewarded ad failed to open full screen content with error : " +
                                    error.ToString());
            me->LoadRewardedAd();
        }
    };
}

void RewardedAdManager::Register(engine::Registry& registry) {
    registry.Register<RewardedAdManager>("RewardedAdManager")
        .Field("offer", &RewardedAdManager::offer,
               "the offer of lives for an advert, shown only while an advert is ready")
        .Method("ShowRewardedAd", &RewardedAdManager::ShowRewardedAd);
}

}  // namespace game
