#pragma once
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/services/Consent.h"

/// The user-consent flow of the primary ad network, run when its scene starts: update the
/// consent information, then load and show the consent form for as long as consent is
/// required. Nothing waits for it; the ads service starts on its own.
class GDPRConsentMessage : public engine::Behaviour {
  public:
    std::shared_ptr<engine::ConsentForm> _consentForm;  ///< the form loaded last

    void Start() override;
    void OnConsentInfoUpdated(std::optional<engine::FormError> error);
    void LoadForm();
    void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> consentForm,
                           std::optional<engine::FormError> error);
    void OnShowForm(std::optional<engine::FormError> error);
};
