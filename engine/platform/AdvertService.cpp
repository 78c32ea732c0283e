/*
 * Passes advert requests to a backend and carries its answers to the game through a queue.
 * Completions and reports are posted from whatever thread they arrive on, and OnUi later runs
 * them. showing_ names the advert that has the screen, and each time it is set outsideHolds goes
 * up by one, to come down once when it is cleared. StartShowing and StopShowing are the pair that
 * keeps the two in step.
 */
#include "engine/platform/AdvertService.h"

#include "engine/core/Scene.h"

namespace engine {

std::string AdError::ToString() const {
    return message + " (code " + std::to_string(code) + ")";
}

AdvertService::AdvertService(Scene& scene, std::shared_ptr<AdvertisingBackend> backend)
    : scene_(scene), backend_(std::move(backend)), queue_(std::make_shared<MainThreadQueue>()) {}

AdvertService::~AdvertService() {
    if (showing_) StopShowing(showing_);
}

AdvertService* AdvertService::Of(Scene& scene) {
    return scene.System<AdvertService>();
}

void AdvertService::Use(std::shared_ptr<AdvertisingBackend> backend) {
    // The old backend's advert will never report its close: its hold ends here.
    if (showing_) StopShowing(showing_);
    backend_ = std::move(backend);
}

void AdvertService::Initialize(std::function<void()> done) {
    // The queue, not the service, travels with a callback that may come from another thread
    // after the engine is gone.
    std::weak_ptr<MainThreadQueue> queue = queue_;
    backend_->Initialize([queue, done = std::move(done)] {
        // Once the queue is gone the lock fails and the completion is dropped without a call.
        if (auto q = queue.lock())
            q->Post([done] {
                if (done) done();
            });
    });
}

void AdvertService::Load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                         LoadDone done) {
    std::weak_ptr<MainThreadQueue> queue = queue_;
    backend_->Load(
        format, adUnitId, request,
        [queue, done = std::move(done)](std::shared_ptr<Advert> advert, std::optional<AdError> error) {
            if (auto q = queue.lock())
                q->Post([done, advert, error] {
                    if (done) done(advert, error);
                });
        });
}

void AdvertService::LoadInterstitial(const std::string& adUnitId, const AdRequest& request, LoadDone done) {
    Load(AdFormat::Interstitial, adUnitId, request, std::move(done));
}

void AdvertService::LoadRewarded(const std::string& adUnitId, const AdRequest& request, LoadDone done) {
    Load(AdFormat::Rewarded, adUnitId, request, std::move(done));
}

void AdvertService::Destroy(const std::shared_ptr<Advert>& advert) {
    if (!advert || advert->destroyed_) return;
    // Reports already queued test this flag when they run, so none of them reaches a handler after
    // this point.
    advert->destroyed_ = true;
    advert->onFullScreenContentClosed = nullptr;
    advert->onFullScreenContentFailed = nullptr;
    advert->onReward_ = nullptr;
    backend_->Destroy(advert);
}

bool AdvertService::CanShow(const std::shared_ptr<Advert>& advert) const {
    // Show does not ask the backend this question, so it can return true for an advert that is not
    // ready.
    return advert && !advert->destroyed_ && !showing_ && backend_->CanShow(*advert);
}

bool AdvertService::StartShowing(const std::shared_ptr<Advert>& advert) {
    if (!advert || advert->destroyed_ || showing_) return false;
    showing_ = advert;
    ++scene_.time().outsideHolds;
    return true;
}

void AdvertService::StopShowing(const std::shared_ptr<Advert>& advert) {
    // Only the advert on the screen can end the hold. If A closes, B starts and A's close is
    // reported again, showing_ is B, so the count stays at 1 instead of dropping to 0.
    if (!showing_ || showing_ != advert) return;
    showing_.reset();
    --scene_.time().outsideHolds;
}

bool AdvertService::Show(const std::shared_ptr<Advert>& advert) {
    if (!StartShowing(advert)) return false;
    backend_->Show(advert, *this);
    return true;
}

bool AdvertService::Show(const std::shared_ptr<Advert>& advert,
                         std::function<void(const AdReward&)> onReward) {
    if (!StartShowing(advert)) return false;
    // Stored only after StartShowing agrees, so a refused second Show of the same advert leaves
    // the first handler in place.
    advert->onReward_ = std::move(onReward);
    backend_->Show(advert, *this);
    return true;
}

// The three reports below may come from any thread: they only post.
void AdvertService::Rewarded(const std::shared_ptr<Advert>& advert, const AdReward& reward) {
    queue_->Post([advert, reward] {
        if (advert->destroyed_ || !advert->onReward_) return;
        // Once per showing: the handler goes with its first reward.
        auto handler = std::move(advert->onReward_);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
        // test above to work on a second reward.
        advert->onReward_ = nullptr;
        handler(reward);
    });
}

void AdvertService::Closed(const std::shared_ptr<Advert>& advert) {
    queue_->Post([this, advert] {
        // Comes before the destroyed check, so an advert destroyed while on the screen still gives
        // time back when its close is delivered.
        StopShowing(advert);
        // A reward delivered after the close finds no handler and is dropped.
        advert->onReward_ = nullptr;
        // A copy runs: the handler may destroy the advert, and with it the handler it holds.
        if (auto handler = advert->onFullScreenContentClosed; handler && !advert->destroyed_) handler();
    });
}

void AdvertService::FailedToShow(const std::shared_ptr<Advert>& advert, const AdError& error) {
    queue_->Post([this, advert, error] {
        // The hold ends before the handler runs, so the handler can show another advert at once.
        StopShowing(advert);
        advert->onReward_ = nullptr;
        if (auto handler = advert->onFullScreenContentFailed; handler && !advert->destroyed_) handler(error);
    });
}

void AdvertService::OnUi() {
    queue_->Deliver();
}

}  // namespace engine
