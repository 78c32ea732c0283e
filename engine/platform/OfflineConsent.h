#pragma once
#include "engine/platform/Consent.h"

namespace engine {

/// The desktop's default: the update succeeds, consent is not required and no form is
/// available, as for a user outside the regions whose privacy rules ask for consent.
class OfflineConsent final : public ConsentBackend {
public:
    void Update(const ConsentRequest& request, Done done) override;
    bool IsConsentFormAvailable() const override { return false; }
    ConsentStatus Status() const override { return ConsentStatus::NotRequired; }
    void LoadForm(FormDone done) override;
    void Show(const std::shared_ptr<ConsentForm>& form, Done dismissed) override;
};

}  // namespace engine
