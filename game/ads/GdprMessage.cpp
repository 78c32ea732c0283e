/*
 * Runs the consent flow as a chain of callbacks: the information update leads to loading a form,
 * the load to showing it, and its dismissal back to loading. Each step looks the consent service
 * up again and stops quietly when there is none. The loop ends when a freshly loaded form finds
 * the status other than Required, or at an error.
 */
#include "game/ads/GdprMessage.h"

#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/platform/ConsentService.h"
#include "game/BuildSettings.h"

namespace game {

void GdprMessage::Start() {
    engine::ConsentService* consent = engine::ConsentService::Of(scene());
    if (!consent) return;
    engine::ConsentRequest request;
    request.tagForUnderAgeOfConsent = false;
    // Honoured only on devices registered as test devices, and the game registers none.
    request.debugGeography =
        build::kConsentDebugGeography ? engine::DebugGeography::EEA : engine::DebugGeography::Disabled;
    // The answer may arrive after this component is gone, so the callback holds a Ref and drops
    // the answer when Get gives null.
    engine::Ref<GdprMessage> self(this);
    consent->Update(request, [self](std::optional<engine::FormError> error) {
        if (GdprMessage* me = self.Get()) me->OnConsentInfoUpdated(error);
    });
}

void GdprMessage::OnConsentInfoUpdated(const std::optional<engine::FormError>& error) {
    engine::ConsentService* consent = engine::ConsentService::Of(scene());
    if (!error && consent && consent->IsConsentFormAvailable()) LoadConsentForm();
}

void GdprMessage::LoadConsentForm() {
    engine::ConsentService* consent = engine::ConsentService::Of(scene());
    if (!consent) return;
    engine::Ref<GdprMessage> self(this);
    consent->LoadConsentForm(
        [self](std::shared_ptr<engine::ConsentForm> form, std::optional<engine::FormError> error) {
            if (GdprMessage* me = self.Get()) me->OnLoadConsentForm(form, error);
        });
}

void GdprMessage::OnLoadConsentForm(const std::shared_ptr<engine::ConsentForm>& form,
                                    const std::optional<engine::FormError>& error) {
    if (error || !form) return;
    // Stored before the status check, so the field is filled even when the form is not shown.
    _consentForm = form;
    engine::ConsentService* consent = engine::ConsentService::Of(scene());
    if (!consent || consent->Status() != engine::ConsentStatus::Required) return;
    engine::Ref<GdprMessage> self(this);
    consent->Show(_consentForm, [self](std::optional<engine::FormError> dismissed) {
        if (GdprMessage* me = self.Get()) me->OnShowForm(dismissed);
    });
}

void GdprMessage::OnShowForm(const std::optional<engine::FormError>& error) {
    // The status is read only after a load, so a dismissal that settled consent still loads one
    // more form, which stays unshown.
    if (!error) LoadConsentForm();
}

void GdprMessage::Register(engine::Registry& registry) {
    registry.Register<GdprMessage>("GdprMessage");
}

}  // namespace game
