/*
 * Callbacks run before the call returns: Update reports no error, LoadForm and Show report error 1
 * because there is never a form.
 */
#include "engine/platform/OfflineConsent.h"

namespace engine {

void OfflineConsent::Update(const ConsentRequest&, Done done) {
    if (done) done(std::nullopt);
}

void OfflineConsent::LoadForm(FormDone done) {
    if (done) done(nullptr, FormError{1, "No consent form is available"});
}

void OfflineConsent::Show(const std::shared_ptr<ConsentForm>&, Done dismissed) {
    if (dismissed) dismissed(FormError{1, "No consent form is available"});
}

}  // namespace engine
