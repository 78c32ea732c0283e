#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Consent.h"

namespace engine {

/// The consent SDK under a test's control: the status, whether a form is available, errors
/// from each step, and the user's dismissal. It writes down each call the game makes:
/// "Update", "LoadForm", "Show".
class ScriptedConsent final : public ConsentBackend {
public:
    ConsentStatus status = ConsentStatus::Required;
    bool formAvailable = true;
    std::optional<FormError> updateError;
    std::optional<FormError> loadError;
    std::optional<FormError> showError;
    std::vector<std::string> calls;
    /// The settings of the last update.
    ConsentRequest lastRequest;
    int Count(const std::string& call) const;

    /// The form on the screen, if any.
    bool formShown() const { return bool(dismissed_); }
    /// The user closes the form on the screen; `answered` sets the status first (agreed or
    /// refused: consent obtained), otherwise it stays as it was.
    void Dismiss(std::optional<ConsentStatus> answered = std::nullopt);

    void Update(const ConsentRequest& request, Done done) override;
    bool IsConsentFormAvailable() const override { return formAvailable; }
    ConsentStatus Status() const override { return status; }
    void LoadForm(FormDone done) override;
    void Show(const std::shared_ptr<ConsentForm>& form, Done dismissed) override;

private:
    Done dismissed_;
};

}  // namespace engine
