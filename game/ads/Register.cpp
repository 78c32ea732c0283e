#include "game/ads/Register.h"

#include "engine/runtime/Engine.h"

namespace game {

void RegisterAds(engine::Engine& engine) {
    (void)engine;
}

void ResetAdsShared() {}

}  // namespace game
