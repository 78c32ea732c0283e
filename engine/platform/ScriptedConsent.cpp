/*
 * Update, LoadForm and Show are logged and answered at once from the error fields, except that a
 * successful Show keeps its callback in dismissed_ for Dismiss to run.
 */
#include "engine/platform/ScriptedConsent.h"

#include <algorithm>

namespace engine {

int ScriptedConsent::Count(const std::string& call) const {
    return int(std::count(calls.begin(), calls.end(), call));
}

void ScriptedConsent::Update(const ConsentRequest& request, Done done) {
    calls.push_back("Update");
    lastRequest = request;
    if (done) done(updateError);
}

void ScriptedConsent::LoadForm(FormDone done) {
    calls.push_back("LoadForm");
    if (!done) return;
    if (loadError)
        done(nullptr, loadError);
    else
        done(std::make_shared<ConsentForm>(), std::nullopt);
}

void ScriptedConsent::Show(const std::shared_ptr<ConsentForm>&, Done dismissed) {
    calls.push_back("Show");
    if (showError) {
        if (dismissed) dismissed(showError);
        return;
    }
    dismissed_ = std::move(dismissed);
}

void ScriptedConsent::Dismiss(std::optional<ConsentStatus> answered) {
    if (!dismissed_) return;
    // Set before the callback runs, so Status already gives the answer there.
    if (answered) status = *answered;
    Done done = std::move(dismissed_);
    // A moved-from std::function has no specified state; the explicit null makes formShown false.
    dismissed_ = nullptr;
    done(std::nullopt);
}

}  // namespace engine
