#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Advert;
class AdvertService;
class Registry;
struct AdReward;
}  // namespace engine

namespace game {

class SaveManager;

/// Lives for an advert: prepares a rewarded advert when it starts and shows it when the
/// player presses the scene's button (`ShowRewardedAd`). Once the user has earned the
/// reward, the save record's lives become the reward's amount (not added to what was
/// there), the record is written and the intro card of the saved level loads. `offer`, the
/// button or panel that offers this, shows only while an advert is ready.
class RewardedAdManager : public engine::Component {
public:
    /// The scene's save holder, looked up when the object starts: on this object, or on
    /// "Canvas".
    engine::Ref<SaveManager> save;
    /// The network's ad unit for rewarded adverts, a setting of the build.
    std::string _adUnitId;
    /// The advert ready to be shown, or none.
    std::shared_ptr<engine::Advert> rewardedAd;
    /// Shown exactly while an advert is ready to be watched.
    engine::ObjectRef offer;

    RewardedAdManager();
    void Start() override;
    void Update() override;

    void LoadRewardedAd();
    void ShowRewardedAd();

    /// The lives a reward amount gives: its fraction dropped, kept within what the record holds.
    static int32_t LivesFor(double amount);

    static void Register(engine::Registry& registry);

private:
    void RegisterReloadHandler(const std::shared_ptr<engine::Advert>& advert);
    void OnReward(const engine::AdReward& reward);
    bool Ready();
    engine::AdvertService* Ads();
    bool rewarded_ = false;
};

}  // namespace game
