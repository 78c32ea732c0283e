#pragma once
#include <memory>

#include "engine/platform/Advertising.h"

namespace engine {

/// A stand-in network for trying every advert flow on the desktop (`--ads simulated`):
/// loads succeed, and a shown advert is a full-screen placeholder card that the engine
/// draws ("Advertisement"), which the user may close once it has shown for
/// `closeAfter` seconds of real time; closing a rewarded one grants `rewardAmount` first.
/// This class holds the card's state; engine/runtime draws it and takes its input.
class SimulatedAdvertising final : public AdvertisingBackend {
public:
    /// Seconds of real time (not game time, which stands still) before the card can close.
    float closeAfter = 2.0f;
    AdReward reward{"lives", 3};

    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request, LoadDone done) override;
    bool CanShow(const Advert& advert) const override;
    void Show(const std::shared_ptr<Advert>& advert, AdvertEvents& events) override;
    void Destroy(const std::shared_ptr<Advert>& advert) override;

    // --- The card, for the engine's drawing of it. ---
    /// The advert on the card, or null when no card shows.
    const std::shared_ptr<Advert>& card() const { return card_; }
    /// Real seconds the card has shown.
    float shownFor() const { return shownFor_; }
    bool closable() const { return card_ && shownFor_ >= closeAfter; }
    /// Advances the card's clock by a frame's real time.
    void Tick(float unscaledSeconds);
    /// The user closes the card (ignored before it is closable): a rewarded advert's reward
    /// is granted, then the advert reports itself closed.
    void Close();

private:
    class Placeholder;
    std::shared_ptr<Advert> card_;
    AdvertEvents* events_ = nullptr;
    float shownFor_ = 0;
};

}  // namespace engine
