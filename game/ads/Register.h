#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Interstitial and rewarded adverts, consent.
void RegisterAds(engine::Engine& engine);
/// Puts the process-wide values of this folder's classes back as a new process has them.
void ResetAdsShared();

}  // namespace game
