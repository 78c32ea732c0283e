/*
 * Requests are answered before they return: Initialize completes, while Load and Show fail with
 * the NoNetwork error.
 */
#include "engine/platform/OfflineAdvertising.h"

namespace engine {

void OfflineAdvertising::Initialize(std::function<void()> done) {
    if (done) done();
}

void OfflineAdvertising::Load(AdFormat, const std::string&, const AdRequest&, LoadDone done) {
    if (done) done(nullptr, NoNetwork());
}

bool OfflineAdvertising::CanShow(const Advert&) const {
    return false;
}

void OfflineAdvertising::Show(const std::shared_ptr<Advert>& advert, AdvertEvents& events) {
    // A caller that skipped CanShow still gets an answer.
    events.FailedToShow(advert, NoNetwork());
}

// Load hands out no adverts, so nothing needs releasing.
void OfflineAdvertising::Destroy(const std::shared_ptr<Advert>&) {}

}  // namespace engine
