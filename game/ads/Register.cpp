#include "game/ads/Register.h"

#include "engine/data/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/ads/GdprMessage.h"
#include "game/ads/IntAd.h"
#include "game/ads/RewardedAdManager.h"

namespace game {

void RegisterAds(engine::Engine& engine) {
    engine::Registry& registry = engine.registry();
    IntAd::Register(registry);
    RewardedAdManager::Register(registry);
    GdprMessage::Register(registry);
}

// The adverts' and the consent's state lives in their scene objects and the engine's SDK
// services: this folder declares no process-wide values.
void ResetAdsShared() {}

}  // namespace game
