/*
 * Simulates a consent service: an update settles the status and whether a form is available, then
 * a form can be loaded and shown once. Answers come from the service script and are delivered
 * through the scheduler, while ConsentState keeps the result for the world. Loading a form
 * succeeds only after a successful update. Dismissing the form moves the scripted status sequence
 * on, which is how showing it changes the status.
 */
#include "engine/services/Consent.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/services/ServicesSystem.h"

namespace engine {

namespace {

const std::string kStatusSequence = "consent.statuses";

/// The consent service's state in one world.
struct ConsentState : WorldSystem {
    explicit ConsentState(World&) {}
    bool updated = false;
    ConsentStatus status = ConsentStatus::Unknown;
    bool formAvailable = false;
    bool followsScript = false;  ///< false when the region or the user's age settle the status
};

// Null without a world or a state in it; the getters then answer false and Unknown.
ConsentState* StateOfCurrentWorld() {
    World* world = World::Current();
    return world ? world->FindSystem<ConsentState>() : nullptr;
}

// Reads the position without advancing it. Only Dismiss advances the sequence here, so repeating
// an update does not step through the statuses.
ConsentStatus ScriptedStatus(const ServicesSystem& services) {
    const auto& statuses = services.script().consent.statuses;
    if (statuses.empty()) return ConsentStatus::NotRequired;
    return statuses[services.SequencePosition(kStatusSequence, statuses.size())];
}

}  // namespace

std::string FormError::ToString() const {
    return "FormError " + std::to_string(errorCode) + ": " + message;
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters,
                                UpdateCallback callback) {
    auto* services = ServicesSystem::ForCall("ConsentInformation::Update");
    if (!services) return;
    const ConsentScript& script = services->script().consent;
    const ConsentDebugSettings& debug = parameters.consentDebugSettings;
    const bool testDevice =
        std::find(debug.testDeviceHashedIds.begin(), debug.testDeviceHashedIds.end(),
                  script.deviceHashedId) != debug.testDeviceHashedIds.end();
    // The debug region counts only if it is not Disabled and the script's device id is among the
    // listed test devices; otherwise the script's region applies.
    const DebugGeography region = debug.debugGeography != DebugGeography::Disabled && testDevice
                                      ? debug.debugGeography
                                      : script.region;
    const bool underAge = parameters.tagForUnderAgeOfConsent;
    const std::optional<FormError> error = script.updateError;
    // For a user under age no form is available even if the script offers one, and the status
    // becomes NotRequired.
    const bool formAvailable = script.formAvailable && !underAge;
    services->Schedule(script.latency, [services, region, underAge, error, formAvailable,
                                        callback = std::move(callback)] {
        // A failed update leaves the result of an earlier one in place, so a form may still be
        // loadable.
        if (!error) {
            auto& state = services->world().System<ConsentState>();
            state.updated = true;
            state.formAvailable = formAvailable;
            state.followsScript = !underAge && region != DebugGeography::NotEEA;
            state.status =
                state.followsScript ? ScriptedStatus(*services) : ConsentStatus::NotRequired;
        }
        if (callback) callback(error);
    });
}

bool ConsentInformation::IsConsentFormAvailable() {
    const ConsentState* state = StateOfCurrentWorld();
    return state && state->formAvailable;
}

ConsentStatus ConsentInformation::consentStatus() {
    const ConsentState* state = StateOfCurrentWorld();
    return state ? state->status : ConsentStatus::Unknown;
}

void ConsentForm::Load(LoadCallback callback) {
    auto* services = ServicesSystem::ForCall("ConsentForm::Load");
    if (!services) return;
    if (!callback) {
        Debug::LogError("ConsentForm::Load needs a callback for the form; skipped");
        return;
    }
    const ConsentScript& script = services->script().consent;
    services->Schedule(script.latency, [services, loadError = script.formLoadError,
                                        callback = std::move(callback)] {
        // The state is read when the answer is due, not at the call. Update and Load use the same
        // scripted latency, so a Load made right after an Update finds its result.
        const ConsentState* state = services->world().FindSystem<ConsentState>();
        if (!state || !state->updated) {
            callback(nullptr, FormError{FormError::kInvalidOperation,
                                        "Consent information has not been updated."});
        } else if (!state->formAvailable) {
            callback(nullptr,
                     FormError{FormError::kInvalidOperation, "No consent form is available."});
        } else if (loadError) {
            callback(nullptr, loadError);
        } else {
            callback(std::shared_ptr<ConsentForm>(new ConsentForm()), std::nullopt);
        }
    });
}

void ConsentForm::Show(ShowCallback callback) {
    auto* services = ServicesSystem::ForCall("ConsentForm::Show");
    if (!services) return;
    // Reports a failure through the scheduler. The callback is copied, because dismiss needs its
    // own.
    auto answer = [services, callback](FormError error) {
        services->Schedule(0.0f, [callback, error] {
            if (callback) callback(error);
        });
    };
    if (used_) {
        answer({FormError::kInvalidOperation, "The form has already been shown."});
        return;
    }
    used_ = true;
    const ConsentScript& script = services->script().consent;
    if (script.formShowError) {
        answer(*script.formShowError);
        return;
    }
    // The dismiss callback holds the form, so the caller may drop its pointer while the form is on
    // screen.
    auto self = shared_from_this();
    auto token = std::make_shared<std::uint64_t>(0);
    auto dismiss = [services, self, token, callback] {
        self->Dismiss(*services, *token, callback);
    };
    *token = services->ReserveFullScreen({"consent", ""}, dismiss);
    if (*token == 0) {
        answer({FormError::kInvalidOperation, "Other full-screen content is showing."});
        return;
    }
    // The form is a dialog over the game, not another app: the game is not paused.
    services->OpenFullScreen(*token, false);
    services->Schedule(script.formDuration, dismiss);
}

void ConsentForm::Dismiss(ServicesSystem& services, std::uint64_t token,
                          const ShowCallback& callback) {
    // Dismissal can come from the timer or from the callback given with the reservation. The token
    // lets only the first through, so one form moves the sequence by one step and the callback
    // runs once.
    if (!services.HoldsFullScreen(token)) return;
    services.ReleaseFullScreen(token);
    auto* state = services.world().FindSystem<ConsentState>();
    // A status settled by age or region stays as it is when a form is dismissed.
    if (state && state->followsScript) {
        services.AdvanceSequence(kStatusSequence);
        state->status = ScriptedStatus(services);
    }
    if (callback) callback(std::nullopt);
}

}  // namespace engine
