/*
 * Loads succeed at once with a placeholder; Show puts it on the card, Tick ages the card and Close
 * ends it. There is one card, so CanShow refuses every advert while it is taken.
 */
#include "engine/platform/SimulatedAdvertising.h"

namespace engine {

// A placeholder advert shows once, as a network's advert does.
class SimulatedAdvertising::Placeholder final : public Advert {
public:
    Placeholder(AdFormat format, const std::string& adUnitId)
        : Advert(format, "simulated " +
                             std::string(format == AdFormat::Rewarded ? "rewarded" : "interstitial") +
                             " placeholder for " + adUnitId) {}
    bool shown = false;
};

void SimulatedAdvertising::Initialize(std::function<void()> done) {
    if (done) done();
}

void SimulatedAdvertising::Load(AdFormat format, const std::string& adUnitId, const AdRequest&,
                                LoadDone done) {
    if (done) done(std::make_shared<Placeholder>(format, adUnitId), std::nullopt);
}

bool SimulatedAdvertising::CanShow(const Advert& advert) const {
    const auto* placeholder = dynamic_cast<const Placeholder*>(&advert);
    return placeholder && !placeholder->shown && !card_;
}

void SimulatedAdvertising::Show(const std::shared_ptr<Advert>& advert, AdvertEvents& events) {
    auto* placeholder = dynamic_cast<Placeholder*>(advert.get());
    // Repeats CanShow's tests for callers that did not ask, and a null advert fails here too,
    // since its cast gives null.
    if (!placeholder || placeholder->shown || card_) {
        events.FailedToShow(advert, {1, "The advert was already shown or is not ready"});
        return;
    }
    placeholder->shown = true;
    card_ = advert;
    events_ = &events;
    // Without this a second card would inherit the first one's time and could be closed at once.
    shownFor_ = 0;
}

void SimulatedAdvertising::Destroy(const std::shared_ptr<Advert>&) {}

void SimulatedAdvertising::Tick(float unscaledSeconds) {
    if (card_) shownFor_ += unscaledSeconds;
}

void SimulatedAdvertising::Close() {
    // With closeAfter at 2 and ticks of 0.5, a close after three ticks (1.5) is ignored and one
    // after the fourth (2.0) is taken.
    if (!closable()) return;
    std::shared_ptr<Advert> advert = std::move(card_);
    card_.reset();
    if (advert->format() == AdFormat::Rewarded) events_->Rewarded(advert, reward);
    events_->Closed(advert);
}

}  // namespace engine
