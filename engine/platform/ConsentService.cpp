/*
 * Completions from the consent backend are posted to a MainThreadQueue and reach the game when
 * OnUi delivers it. Update, LoadConsentForm and Show all take that path; Show also puts one hold
 * on the scene's time, which the queued dismissal gives back.
 */
#include "engine/platform/ConsentService.h"

#include "engine/core/Scene.h"

namespace engine {

ConsentService::ConsentService(Scene& scene, std::shared_ptr<ConsentBackend> backend)
    : scene_(scene), backend_(std::move(backend)), queue_(std::make_shared<MainThreadQueue>()) {}

ConsentService::~ConsentService() {
    SetShowing(false);
}

ConsentService* ConsentService::Of(Scene& scene) {
    return scene.System<ConsentService>();
}

void ConsentService::Use(std::shared_ptr<ConsentBackend> backend) {
    // The old backend's form will never report its dismissal: its hold ends here.
    SetShowing(false);
    backend_ = std::move(backend);
}

void ConsentService::SetShowing(bool showing) {
    // Pairs each hold with one release: destroying the service after a dismissed form takes
    // outsideHolds through 0, 1, 0 and not on to -1.
    if (showing == showing_) return;
    showing_ = showing;
    scene_.time().outsideHolds += showing ? 1 : -1;
}

void ConsentService::Update(const ConsentRequest& request, Done done) {
    // The queue, not the service, travels with a callback that may outlive the engine.
    std::weak_ptr<MainThreadQueue> queue = queue_;
    backend_->Update(request, [queue, done = std::move(done)](std::optional<FormError> error) {
        if (auto q = queue.lock())
            q->Post([done, error] {
                if (done) done(error);
            });
    });
}

void ConsentService::LoadConsentForm(FormDone done) {
    std::weak_ptr<MainThreadQueue> queue = queue_;
    backend_->LoadForm(
        [queue, done = std::move(done)](std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
            if (auto q = queue.lock())
                q->Post([done, form, error] {
                    if (done) done(form, error);
                });
        });
}

bool ConsentService::Show(const std::shared_ptr<ConsentForm>& form, Done dismissed) {
    if (!form || showing_) return false;
    // True means handed to the backend, not displayed: a backend that fails at once answers
    // through `dismissed`, and the hold lasts until that is delivered.
    SetShowing(true);
    std::weak_ptr<MainThreadQueue> queue = queue_;
    backend_->Show(form, [this, queue, dismissed = std::move(dismissed)](std::optional<FormError> error) {
        if (auto q = queue.lock())
            q->Post([this, dismissed, error] {
                // Released before the game is told, so its callback may call Show again and not be
                // refused.
                SetShowing(false);
                if (dismissed) dismissed(error);
            });
    });
    return true;
}

void ConsentService::OnUi() {
    queue_->Deliver();
}

}  // namespace engine
