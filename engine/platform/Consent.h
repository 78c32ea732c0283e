#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Where the user stands, as the consent SDK keeps it between runs.
enum class ConsentStatus : uint8_t { Unknown, NotRequired, Required, Obtained };

/// The region the SDK pretends the device is in; honoured only on devices registered with
/// the SDK as test devices.
enum class DebugGeography : uint8_t { Disabled, EEA, NotEEA };

/// The settings of a consent information update.
struct ConsentRequest {
    /// The user is under the age of consent.
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    /// Devices on which the debug geography applies (the game registers none).
    std::vector<std::string> testDeviceIds;
};

/// What the consent SDK says went wrong.
struct FormError {
    int code = 0;
    std::string message;
};

/// A consent form loaded from the SDK, ready to be shown. Backends make them.
class ConsentForm {
public:
    virtual ~ConsentForm() = default;
};

/// The user-consent SDK as a backend supplies it: offline, simulated, scripted for tests, or
/// a port's binding to the real SDK. Its callbacks may run on any thread and even before the
/// call returns; the engine's ConsentService hands them on to the game on the main thread.
class ConsentBackend {
public:
    using Done = std::function<void(std::optional<FormError>)>;
    using FormDone = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;
    virtual ~ConsentBackend() = default;
    /// Refreshes the user's consent information; `done` runs once, with an error or none.
    virtual void Update(const ConsentRequest& request, Done done) = 0;
    /// Valid after a successful update.
    virtual bool IsConsentFormAvailable() const = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void LoadForm(FormDone done) = 0;
    /// Shows the form over everything; `dismissed` runs when the user has closed it, with an
    /// error when it could not be shown.
    virtual void Show(const std::shared_ptr<ConsentForm>& form, Done dismissed) = 0;
};

}  // namespace engine
