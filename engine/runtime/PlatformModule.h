#pragma once
#include <string>

namespace engine {

class Engine;
enum class Backend;

/// Adds the URL opener to every scene (SDL's with a window, the recording one headless),
/// and the advertising and consent services with their offline backends: no advert is
/// ever ready and consent is not required.
void InstallPlatform(Engine& engine, Backend backend);

/// Which advertising and consent backends the app runs with (`--ads`).
enum class AdsMode { Offline, Simulated };
/// Reads "offline" or "simulated"; false for anything else.
bool ParseAdsMode(const std::string& text, AdsMode& mode);

/// Switches the engine's adverts and consent to the simulated network: placeholder cards
/// drawn by the engine, a rewarded advert granting `rewardAmount` of `rewardType`.
void UseSimulatedAds(Engine& engine, double rewardAmount, const std::string& rewardType = "lives");

}  // namespace engine
