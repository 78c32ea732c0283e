#pragma once
#include <memory>

#include "engine/core/SceneSystem.h"
#include "engine/platform/Consent.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {

class Scene;

/// The scene's way to the consent SDK: `ConsentService::Of(scene())`. Every completion the
/// game receives runs on the main thread in the UI phase of a frame, never inside the call
/// that asked for it. While the form is on the screen game time stands still and sound
/// holds, as for an advert.
class ConsentService final : public SceneSystem {
public:
    using Done = ConsentBackend::Done;
    using FormDone = ConsentBackend::FormDone;

    ConsentService(Scene& scene, std::shared_ptr<ConsentBackend> backend);
    ~ConsentService() override;
    static ConsentService* Of(Scene& scene);

    void Update(const ConsentRequest& request, Done done);
    bool IsConsentFormAvailable() const { return backend_->IsConsentFormAvailable(); }
    ConsentStatus Status() const { return backend_->Status(); }
    void LoadConsentForm(FormDone done);
    /// Ignored (false) for an empty form or while a form is on the screen.
    bool Show(const std::shared_ptr<ConsentForm>& form, Done dismissed);
    /// A form is on the screen (from Show until its dismissal reaches the game).
    bool showing() const { return showing_; }

    void Use(std::shared_ptr<ConsentBackend> backend);
    ConsentBackend& backend() { return *backend_; }

    void OnUi() override;
    int Order() const override { return -10; }

private:
    void SetShowing(bool showing);
    Scene& scene_;
    std::shared_ptr<ConsentBackend> backend_;
    std::shared_ptr<MainThreadQueue> queue_;
    bool showing_ = false;
};

}  // namespace engine
