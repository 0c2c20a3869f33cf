#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ServicesSystem;

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// The region the consent service pretends the device is in, for test devices only.
enum class DebugGeography { Disabled, EEA, NotEEA };

/// The game's consent debug settings. They apply only when the device's hashed id is listed.
struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    /// Users under the age of consent are never asked: their status is not required and no
    /// form is offered.
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings consentDebugSettings;
};

struct FormError {
    static constexpr int kInternalError = 1;
    static constexpr int kInvalidOperation = 2;  ///< asked out of order, or a form shown twice

    int errorCode = kInternalError;
    std::string message;

    /// "FormError <code>: <message>"
    std::string ToString() const;
};

/// The consent information of the current world's user. Main thread only; every callback
/// arrives on the main thread at a later frame's dispatch point.
class ConsentInformation {
  public:
    using UpdateCallback = std::function<void(std::optional<FormError>)>;

    /// Asks for the user's consent status. Without an error the status and the form's
    /// availability are known when `callback` runs; with one they keep their values.
    static void Update(const ConsentRequestParameters& parameters, UpdateCallback callback);
    static bool IsConsentFormAvailable();
    static ConsentStatus consentStatus();
};

/// The consent form. A loaded form is shown at most once; load a fresh one to ask again.
class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
  public:
    using LoadCallback =
        std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;
    using ShowCallback = std::function<void(std::optional<FormError>)>;

    /// Fails before a successful ConsentInformation::Update and while no form is available.
    static void Load(LoadCallback callback);
    /// `callback` runs when the user dismisses the form (no error) or when it cannot be shown.
    void Show(ShowCallback callback);

  private:
    ConsentForm() = default;
    void Dismiss(ServicesSystem& services, std::uint64_t token, const ShowCallback& callback);

    bool used_ = false;
};

}  // namespace engine
