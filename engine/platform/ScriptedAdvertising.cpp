/*
 * Initialize, Load, Show and Destroy are logged as text and answered from the public switches. A
 * successful Show remembers the advert and its listener, and Reward and Close report to that pair
 * until Close clears the advert.
 */
#include "engine/platform/ScriptedAdvertising.h"

#include <algorithm>

namespace engine {

// An advert shows once; a destroyed one never.
class ScriptedAdvertising::Scripted final : public Advert {
public:
    using Advert::Advert;
    // Set by Show and by Destroy; CanShow refuses the advert from then on.
    bool used = false;
};

int ScriptedAdvertising::Count(const std::string& call) const {
    // Matches whole entries: "Load rewarded" does not count "Load rewarded UNIT".
    return int(std::count(calls.begin(), calls.end(), call));
}

void ScriptedAdvertising::Initialize(std::function<void()> done) {
    calls.push_back("Initialize");
    if (done) done();
}

void ScriptedAdvertising::Load(AdFormat format, const std::string& adUnitId, const AdRequest&,
                               LoadDone done) {
    calls.push_back(std::string("Load ") + (format == AdFormat::Rewarded ? "rewarded " : "interstitial ") +
                    adUnitId);
    if (holdLoads)
        held_.push_back({format, std::move(done)});
    else
        Answer(format, done);
}

void ScriptedAdvertising::Answer(AdFormat format, const LoadDone& done) {
    if (!done) return;
    if (loadsSucceed)
        done(std::make_shared<Scripted>(format, responseInfo), std::nullopt);
    else
        done(nullptr, loadError);
}

void ScriptedAdvertising::AnswerLoads() {
    std::vector<Held> answering;
    // Emptied first, so a callback that loads again while holdLoads is set does not grow the
    // vector being walked: with 2 held and one reloading, 2 are answered and 1 waits for the next
    // call.
    answering.swap(held_);
    for (const Held& h : answering) Answer(h.format, h.done);
}

bool ScriptedAdvertising::CanShow(const Advert& advert) const {
    const auto* scripted = dynamic_cast<const Scripted*>(&advert);
    return scripted && !scripted->used;
}

void ScriptedAdvertising::Show(const std::shared_ptr<Advert>& advert, AdvertEvents& events) {
    calls.push_back("Show");
    // A refusal by showFails leaves `used` unset, so the same advert can be shown once the switch
    // is cleared.
    if (showFails || !CanShow(*advert)) {
        events.FailedToShow(advert, showError);
        return;
    }
    static_cast<Scripted&>(*advert).used = true;
    shown_ = advert;
    events_ = &events;
}

void ScriptedAdvertising::Destroy(const std::shared_ptr<Advert>& advert) {
    calls.push_back("Destroy");
    if (auto* scripted = dynamic_cast<Scripted*>(advert.get())) scripted->used = true;
}

void ScriptedAdvertising::Reward(const AdReward& reward) {
    if (shown_) events_->Rewarded(shown_, reward);
}

void ScriptedAdvertising::Close() {
    if (!shown_) return;
    // Taken off the screen before the event, so a listener that shows the next advert from Closed
    // does not have it wiped here.
    std::shared_ptr<Advert> advert = std::move(shown_);
    shown_.reset();
    events_->Closed(advert);
}

}  // namespace engine
