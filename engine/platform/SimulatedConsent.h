#pragma once
#include <memory>

#include "engine/platform/Consent.h"

namespace engine {

/// A stand-in consent SDK for trying the flow on the desktop (`--ads simulated`): the user
/// is in a region that asks for consent until they agree or disagree on the placeholder
/// form the engine draws; dismissing it leaves consent required. The answer lasts as long
/// as the process (a real SDK keeps it between runs). engine/runtime draws the form.
class SimulatedConsent final : public ConsentBackend {
public:
    enum class Answer : uint8_t { Agree, Disagree, Dismiss };

    void Update(const ConsentRequest& request, Done done) override;
    bool IsConsentFormAvailable() const override { return true; }
    ConsentStatus Status() const override { return status_; }
    void LoadForm(FormDone done) override;
    void Show(const std::shared_ptr<ConsentForm>& form, Done dismissed) override;

    /// The form is on the screen.
    bool formShown() const { return bool(dismissed_); }
    /// The user answers the form on the screen.
    void Choose(Answer answer);

private:
    ConsentStatus status_ = ConsentStatus::Required;
    Done dismissed_;
};

}  // namespace engine
