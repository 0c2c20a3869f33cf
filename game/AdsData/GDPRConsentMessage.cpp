/*
 * Runs the consent flow as a chain of callbacks: Start requests an update, OnConsentInfoUpdated
 * loads a form if one is available, and OnLoadConsentForm shows it when consent is required.
 * OnShowForm then loads a form again, so the steps repeat until the status is no longer Required
 * or a step reports an error.
 */
#include "AdsData/GDPRConsentMessage.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"

using engine::ConsentForm;
using engine::ConsentInformation;
using engine::Debug;
using engine::FormError;

void GDPRConsentMessage::Start() {
    engine::ConsentDebugSettings debugSettings;
    debugSettings.debugGeography = engine::DebugGeography::EEA;
    debugSettings.testDeviceHashedIds = {""};  // no test device
    engine::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.consentDebugSettings = debugSettings;
    ConsentInformation::Update(
        request, [self = engine::Ref<GDPRConsentMessage>(this)](std::optional<FormError> error) {
            // The component may be destroyed before the answer comes; the Ref then tests false and
            // the flow stops.
            if (self) self->OnConsentInfoUpdated(std::move(error));
        });
}

void GDPRConsentMessage::OnConsentInfoUpdated(std::optional<FormError> error) {
    if (error) {
        Debug::Log(error->ToString());
        Debug::LogError(error->ToString() + " " + error->message + " " +
                        std::to_string(error->errorCode));
        return;
    }
    // Without an available form the flow ends here, and that is not an error.
    if (ConsentInformation::IsConsentFormAvailable()) LoadForm();
}

void GDPRConsentMessage::LoadForm() {
    ConsentForm::Load([self = engine::Ref<GDPRConsentMessage>(this)](
                          std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
        if (self) self->OnLoadConsentForm(std::move(form), std::move(error));
    });
}

void GDPRConsentMessage::OnLoadConsentForm(std::shared_ptr<ConsentForm> consentForm,
                                           std::optional<FormError> error) {
    if (error) {
        Debug::LogError(error->ToString());
        return;
    }
    if (!consentForm) {
        Debug::LogError("GDPRConsentMessage: the consent form loaded empty; the flow ends");
        return;
    }
    _consentForm = std::move(consentForm);
    // The way out of the loop: after a dismissed form the next one is still loaded and kept, but
    // it is not shown once the status has changed from Required.
    if (ConsentInformation::consentStatus() != engine::ConsentStatus::Required) return;
    _consentForm->Show(
        [self = engine::Ref<GDPRConsentMessage>(this)](std::optional<FormError> showError) {
            if (self) self->OnShowForm(std::move(showError));
        });
}

void GDPRConsentMessage::OnShowForm(std::optional<FormError> error) {
    // A dismissal without error asks again: the form returns while consent stays required.
    if (!error) LoadForm();
}
