/*
 * Update and LoadForm succeed at once, while Show keeps its callback in dismissed_ until Choose
 * runs it.
 */
#include "engine/platform/SimulatedConsent.h"

namespace engine {

void SimulatedConsent::Update(const ConsentRequest&, Done done) {
    if (done) done(std::nullopt);
}

void SimulatedConsent::LoadForm(FormDone done) {
    if (done) done(std::make_shared<ConsentForm>(), std::nullopt);
}

void SimulatedConsent::Show(const std::shared_ptr<ConsentForm>& form, Done dismissed) {
    if (!form || dismissed_) {
        if (dismissed) dismissed(FormError{2, "A consent form is already showing"});
        return;
    }
    dismissed_ = std::move(dismissed);
}

void SimulatedConsent::Choose(Answer answer) {
    if (!dismissed_) return;
    // Agree and Disagree both give Obtained: the status tells that the user answered, not what.
    if (answer != Answer::Dismiss) status_ = ConsentStatus::Obtained;
    Done done = std::move(dismissed_);
    // Cleared before the callback, which may then show a form again.
    dismissed_ = nullptr;
    done(std::nullopt);
}

}  // namespace engine
