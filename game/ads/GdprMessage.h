#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"

namespace engine {
class ConsentForm;
class Registry;
struct FormError;
}  // namespace engine

namespace game {

/// Asks for consent to personalised adverts where privacy rules require it: when it starts
/// it refreshes the user's consent information, and while the consent SDK says consent is
/// required it loads and shows the consent form, again after every dismissal. Any error
/// from the SDK ends the flow silently until the next start. Nothing of the outcome is
/// stored by the game: the SDK keeps the consent.
class GdprMessage : public engine::Component {
public:
    /// The consent form last loaded, or none.
    std::shared_ptr<engine::ConsentForm> _consentForm;

    void Start() override;

    void OnConsentInfoUpdated(const std::optional<engine::FormError>& error);
    void LoadConsentForm();
    void OnLoadConsentForm(const std::shared_ptr<engine::ConsentForm>& form,
                           const std::optional<engine::FormError>& error);
    void OnShowForm(const std::optional<engine::FormError>& error);

    static void Register(engine::Registry& registry);
};

}  // namespace game
