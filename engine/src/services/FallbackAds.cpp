/*
 * Simulates a fallback ad network: it initializes, loads placements and shows them, with outcomes
 * taken from the service script. Answers are scheduled and go to a listener, whose handle is asked
 * again at delivery and may yield null. Load puts a placement into the world's ready set and Show
 * takes it out, so a show uses up what was loaded. FallbackShow carries a show from the
 * reservation of the screen to its completion, and its token tells whether it still holds the
 * screen.
 */
#include "engine/services/FallbackAds.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "ListenerHandle.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/services/ServicesSystem.h"

namespace engine {

namespace {

/// The fallback network's state in one world.
struct FallbackState : WorldSystem {
    explicit FallbackState(World&) {}
    bool initialized = false;
    bool testMode = false;
    std::set<std::string, std::less<>> loaded;  ///< placements ready to show, once each
};

// Only looks the state up; without a world or a state the getters report false.
FallbackState* StateOfCurrentWorld() {
    World* world = World::Current();
    return world ? world->FindSystem<FallbackState>() : nullptr;
}

using ShowHandle = detail::ListenerHandle<IFallbackShowListener>;

/// One show, from the reservation of the screen to the completion.
struct FallbackShow {
    ServicesSystem* services;
    ShowHandle listener;
    std::string placementId;
    std::uint64_t token = 0;

    void Open(const FallbackPlacementScript& script, const std::shared_ptr<FallbackShow>& self) {
        // A close during the show latency has already completed the show as Skipped, so opening it
        // now would start a finished show.
        if (!services->HoldsFullScreen(token)) return;
        services->OpenFullScreen(token, true);
        if (auto* l = listener.get()) l->OnVideoAdShowStart(placementId);
        if (script.click) {
            // With duration 10 the click is due at 5 and the completion at 10. The captured
            // pointer keeps the show alive until they have run.
            services->Schedule(script.duration * 0.5f, [self] {
                if (!self->services->HoldsFullScreen(self->token)) return;
                if (auto* l = self->listener.get()) l->OnVideoAdShowClick(self->placementId);
            });
        }
        services->Schedule(script.duration,
                           [self, state = script.completion] { self->Complete(state); });
    }
    // Reached by the timer with the scripted state and by the reservation's callback with Skipped.
    // The first call releases the token, so the listener hears of one completion.
    void Complete(ShowCompletionState state) {
        if (!services->HoldsFullScreen(token)) return;
        // Released before the listener is told, so that it can start another show from its
        // callback.
        services->ReleaseFullScreen(token);
        if (auto* l = listener.get()) l->OnVideoAdShowComplete(placementId, state);
    }
};

}  // namespace

// The switch has no default, which lets compilers warn about an unhandled enumerator; the last
// return covers values outside the enum.
const char* ToString(FallbackInitializationError error) {
    switch (error) {
        case FallbackInitializationError::Unknown:
            return "Unknown";
        case FallbackInitializationError::InternalError:
            return "InternalError";
        case FallbackInitializationError::InvalidArgument:
            return "InvalidArgument";
        case FallbackInitializationError::AdBlockerDetected:
            return "AdBlockerDetected";
    }
    return "Unknown";
}

const char* ToString(FallbackLoadError error) {
    switch (error) {
        case FallbackLoadError::Unknown:
            return "Unknown";
        case FallbackLoadError::InitializeFailed:
            return "InitializeFailed";
        case FallbackLoadError::InternalError:
            return "InternalError";
        case FallbackLoadError::InvalidArgument:
            return "InvalidArgument";
        case FallbackLoadError::NoFill:
            return "NoFill";
        case FallbackLoadError::Timeout:
            return "Timeout";
    }
    return "Unknown";
}

const char* ToString(FallbackShowError error) {
    switch (error) {
        case FallbackShowError::Unknown:
            return "Unknown";
        case FallbackShowError::NotInitialized:
            return "NotInitialized";
        case FallbackShowError::NotReady:
            return "NotReady";
        case FallbackShowError::VideoPlayerError:
            return "VideoPlayerError";
        case FallbackShowError::InvalidArgument:
            return "InvalidArgument";
        case FallbackShowError::NoConnection:
            return "NoConnection";
        case FallbackShowError::AlreadyShowing:
            return "AlreadyShowing";
        case FallbackShowError::InternalError:
            return "InternalError";
        case FallbackShowError::Timeout:
            return "Timeout";
    }
    return "Unknown";
}

const char* ToString(ShowCompletionState state) {
    switch (state) {
        case ShowCompletionState::Completed:
            return "Completed";
        case ShowCompletionState::Skipped:
            return "Skipped";
        case ShowCompletionState::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

void FallbackAds::Initialize(const std::string& gameId, bool testMode,
                             IFallbackInitializationListener* listener) {
    auto* services = ServicesSystem::ForCall("FallbackAds::Initialize");
    if (!services) return;
    const FallbackScript& script = services->script().fallback;
    // An empty game id fails whatever the script says, and InvalidArgument then replaces the
    // scripted error.
    const bool succeeds = script.initSucceeds && !gameId.empty();
    const FallbackInitializationError error =
        gameId.empty() ? FallbackInitializationError::InvalidArgument : script.initError;
    const std::string message = gameId.empty() ? "The game id is empty." : script.initMessage;
    services->Schedule(script.initLatency, [services, testMode, succeeds, error, message,
                                            handle = detail::ListenerHandle(listener)] {
        // A failure leaves the state alone, so an earlier successful initialization stays in
        // force. On success the state is set before the listener is called, and even if there is
        // none.
        if (succeeds) {
            auto& state = services->world().System<FallbackState>();
            state.initialized = true;
            state.testMode = testMode;
        }
        auto* l = handle.get();
        if (!l) return;
        if (succeeds) {
            l->OnInitializationComplete();
        } else {
            l->OnInitializationFailed(error, message);
        }
    });
}

void FallbackAds::Load(const std::string& placementId, IFallbackLoadListener* listener) {
    auto* services = ServicesSystem::ForCall("FallbackAds::Load");
    if (!services) return;
    const FallbackPlacementScript& script = services->script().fallback.ForPlacement(placementId);
    // The fill entry is taken at the call, before the id and the initialization are judged. With
    // fills {false, true} and the sequence at its start, a load that fails as uninitialized still
    // uses up false, and the next one takes true.
    const std::size_t entry =
        services->TakeFromSequence("fallback." + placementId + ".fill", script.fill.size());
    const bool fills = script.fill.empty() || script.fill[entry];
    services->Schedule(script.loadLatency, [services, placementId, fills, error = script.loadError,
                                            message = script.loadMessage,
                                            handle = detail::ListenerHandle(listener)] {
        // Initialization is judged when the answer is due. With an init latency of 1 and a load
        // latency of 2, a Load called right after a successful Initialize finds the SDK ready.
        auto& state = services->world().System<FallbackState>();
        auto* l = handle.get();
        if (placementId.empty()) {
            if (l)
                l->OnVideoAdFailedToLoad(placementId, FallbackLoadError::InvalidArgument,
                                         "The placement id is empty.");
        } else if (!state.initialized) {
            if (l)
                l->OnVideoAdFailedToLoad(placementId, FallbackLoadError::InitializeFailed,
                                         "The SDK is not initialized.");
        } else if (!fills) {
            if (l) l->OnVideoAdFailedToLoad(placementId, error, message);
        } else {
            // Loading a ready placement again reports success but adds nothing, so two loads in a
            // row still allow one show.
            state.loaded.insert(placementId);
            if (l) l->OnVideoAdLoaded(placementId);
        }
    });
}

void FallbackAds::Show(const std::string& placementId, IFallbackShowListener* listener) {
    auto* services = ServicesSystem::ForCall("FallbackAds::Show");
    if (!services) return;
    auto show = std::make_shared<FallbackShow>(
        FallbackShow{services, ShowHandle(listener), placementId, 0});
    auto fail = [show](float latency, FallbackShowError error, std::string message) {
        show->services->Schedule(latency, [show, error, message] {
            if (auto* l = show->listener.get())
                l->OnVideoAdShowFailure(show->placementId, error, message);
        });
    };
    auto& state = services->world().System<FallbackState>();
    if (!state.initialized) {
        fail(0.0f, FallbackShowError::NotInitialized, "The SDK is not initialized.");
        return;
    }
    const auto loaded = state.loaded.find(placementId);
    if (loaded == state.loaded.end()) {
        fail(0.0f, FallbackShowError::NotReady, "Placement " + placementId + " is not ready.");
        return;
    }
    // Reserved before the placement is erased, so a show refused because the screen is taken
    // leaves the ad ready for a later try. The callback reads the token through the shared show,
    // which receives it after this call.
    show->token = services->ReserveFullScreen(
        {"fallback", placementId}, [show] { show->Complete(ShowCompletionState::Skipped); });
    if (show->token == 0) {
        fail(0.0f, FallbackShowError::AlreadyShowing, "Another full-screen ad is showing.");
        return;
    }
    // The load is used up from here on, even if the ad then fails to open.
    state.loaded.erase(loaded);
    // A copy, because Open reads it after the show latency, when the script may have been
    // replaced.
    const FallbackPlacementScript script = services->script().fallback.ForPlacement(placementId);
    if (script.show == ShowOutcome::FailsToOpen) {
        // The screen is freed at once, while the failure is reported after the show latency; other
        // content can reserve the screen in between.
        services->ReleaseFullScreen(show->token);
        fail(script.showLatency, script.showError, script.showMessage);
        return;
    }
    services->Schedule(script.showLatency, [show, script] { show->Open(script, show); });
}

bool FallbackAds::isInitialized() {
    const FallbackState* state = StateOfCurrentWorld();
    return state && state->initialized;
}

bool FallbackAds::testMode() {
    const FallbackState* state = StateOfCurrentWorld();
    return state && state->testMode;
}

}  // namespace engine
