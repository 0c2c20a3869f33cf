/*
 * Plays out a remote configuration of true or false values, with latencies and outcomes taken from
 * the services script. Values move through three maps: a fetch or a scripted update writes to
 * fetched, activation copies fetched to active, and GetValue reads active first and defaults
 * second. A fetched value therefore stays unseen until ActivateAsync has done its work. The
 * asynchronous calls go through ServicesSystem::Schedule, so their effects and continuations come
 * later, while info and GetValue read the current world's state at once.
 */
#include "engine/services/RemoteConfig.h"

#include <map>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/services/ServicesSystem.h"

namespace engine {

namespace {

using Values = std::map<std::string, bool, std::less<>>;

/// The remote configuration's state in one world.
struct RemoteConfigState : WorldSystem {
    explicit RemoteConfigState(World&) {}
    Values defaults, fetched, active;
    // Set by each successful fetch or update, even when the values it brought equal the old ones.
    bool fetchedSinceActivate = false;
    ConfigInfo info;
    Event<const ConfigUpdateEventArgs&> updateListeners;
    bool updatesStarted = false;

    // Holds only while the last recorded outcome is a throttled failure and its end time lies
    // ahead; a Pending status already makes it false.
    bool Throttled() const {
        return info.lastFetchStatus == LastFetchStatus::Failure &&
               info.lastFetchFailureReason == FetchFailureReason::Throttled &&
               Clock::Now() < info.throttledEndTime;
    }
    void Fail(FetchFailureReason reason) {
        info.lastFetchStatus = LastFetchStatus::Failure;
        info.lastFetchFailureReason = reason;
    }
    // Merges the update into fetched and leaves the keys it doesn't mention. With fetched {a:
    // true} and an update {a: true, b: false}, updatedKeys holds just b. An update with an error
    // changes no values, yet the listeners still hear of it.
    void Apply(const ConfigUpdateScript& update) {
        ConfigUpdateEventArgs args;
        args.error = update.error;
        if (!update.error) {
            for (const auto& [key, value] : update.values) {
                const auto it = fetched.find(key);
                if (it == fetched.end() || it->second != value) args.updatedKeys.push_back(key);
                fetched[key] = value;
            }
            fetchedSinceActivate = true;
        }
        updateListeners.Invoke(args);
    }
};

// Null is a normal answer for the readers below, which then return default-constructed results.
const RemoteConfigState* StateOfCurrentWorld() {
    World* world = World::Current();
    return world ? world->FindSystem<RemoteConfigState>() : nullptr;
}

}  // namespace

void RemoteConfig::SetDefaultsAsync(std::map<std::string, bool> defaults,
                                    std::function<void()> continuation) {
    auto* services = ServicesSystem::ForCall("RemoteConfig::SetDefaultsAsync");
    if (!services) return;
    services->Schedule(
        services->script().remoteConfig.defaultsLatency,
        [services, defaults = std::move(defaults), continuation = std::move(continuation)] {
            auto& state = services->world().System<RemoteConfigState>();
            // Replaces the earlier defaults as a whole, so keys missing from the new map are gone.
            // The range constructor is needed because Values has another comparator type.
            state.defaults = Values(defaults.begin(), defaults.end());
            if (continuation) continuation();
        });
}

void RemoteConfig::FetchAsync(TimeSpan cacheExpiration,
                              std::function<void(const ServiceTask&)> continuation) {
    auto* services = ServicesSystem::ForCall("RemoteConfig::FetchAsync");
    if (!services) return;
    auto& state = services->world().System<RemoteConfigState>();
    // With an expiration of 60 s, a success 20 s ago is answered from what is held; an expiration
    // of zero fetches again.
    const bool cached = state.info.lastFetchStatus == LastFetchStatus::Success &&
                        Clock::Now() - state.info.fetchTime < cacheExpiration;
    if (cached) {
        // Scheduled even with no wait, so the continuation runs after FetchAsync has returned, as
        // it does for a real fetch.
        services->Schedule(0.0f, [continuation] {
            if (continuation) continuation(ServiceTask{TaskStatus::Completed});
        });
        return;
    }
    const RemoteConfigScript& script = services->script().remoteConfig;
    // Once throttled, every fetch fails the same way until the throttling ends.
    const FetchOutcome outcome = state.Throttled() ? FetchOutcome::Throttled : script.fetch;
    // Keeps the running end time, so fetching while throttled doesn't extend it. A new end time
    // counts from this call, not from the answer.
    const DateTime throttledEnd = state.Throttled()
                                      ? state.info.throttledEndTime
                                      : Clock::Now().AddSeconds(script.throttleSeconds);
    // Must come after the outcome and the end time are chosen, because Pending makes Throttled()
    // false.
    state.info.lastFetchStatus = LastFetchStatus::Pending;
    // The script's values are copied, since SetScript may replace the script before the answer is
    // due.
    services->Schedule(script.fetchLatency,
                       [services, outcome, throttledEnd, values = script.values,
                        continuation = std::move(continuation)] {
                           auto& state = services->world().System<RemoteConfigState>();
                           TaskStatus task = TaskStatus::Faulted;
                           switch (outcome) {
                               case FetchOutcome::Success:
                                   state.fetched = Values(values.begin(), values.end());
                                   state.fetchedSinceActivate = true;
                                   state.info.lastFetchStatus = LastFetchStatus::Success;
                                   state.info.fetchTime = Clock::Now();
                                   task = TaskStatus::Completed;
                                   break;
                               // The task completes although the fetch status doesn't reach
                               // Success, so a caller has to look at info() as well.
                               case FetchOutcome::Pending:
                                   state.info.lastFetchStatus = LastFetchStatus::Pending;
                                   task = TaskStatus::Completed;
                                   break;
                               case FetchOutcome::Throttled:
                                   state.Fail(FetchFailureReason::Throttled);
                                   state.info.throttledEndTime = throttledEnd;
                                   break;
                               case FetchOutcome::Error:
                                   state.Fail(FetchFailureReason::Error);
                                   break;
                               case FetchOutcome::Failure:
                                   state.Fail(FetchFailureReason::Other);
                                   break;
                               case FetchOutcome::Canceled:
                                   // Nothing came back: the status stays pending.
                                   task = TaskStatus::Canceled;
                                   break;
                           }
                           if (continuation) continuation(ServiceTask{task});
                       });
}

void RemoteConfig::ActivateAsync(std::function<void(bool activated)> continuation) {
    auto* services = ServicesSystem::ForCall("RemoteConfig::ActivateAsync");
    if (!services) return;
    services->Schedule(services->script().remoteConfig.activateLatency,
                       [services, continuation = std::move(continuation)] {
                           auto& state = services->world().System<RemoteConfigState>();
                           const bool activated = state.fetchedSinceActivate;
                           // Copies rather than moves, because later updates are merged into
                           // fetched and compared with it.
                           if (activated) state.active = state.fetched;
                           // Cleared so that a second activation without a new fetch or update
                           // reports false.
                           state.fetchedSinceActivate = false;
                           if (continuation) continuation(activated);
                       });
}

ConfigInfo RemoteConfig::info() {
    const RemoteConfigState* state = StateOfCurrentWorld();
    return state ? state->info : ConfigInfo{};
}

// An active value hides the default of the same key.
ConfigValue RemoteConfig::GetValue(std::string_view key) {
    const RemoteConfigState* state = StateOfCurrentWorld();
    if (!state) return {};
    if (const auto it = state->active.find(key); it != state->active.end())
        return {it->second, ValueSource::RemoteValue};
    if (const auto it = state->defaults.find(key); it != state->defaults.end())
        return {it->second, ValueSource::DefaultValue};
    return {};
}

void RemoteConfig::AddOnConfigUpdateListener(const Object* owner, UpdateListener listener) {
    auto* services = ServicesSystem::ForCall("RemoteConfig::AddOnConfigUpdateListener");
    if (!services) return;
    if (!listener) {
        Debug::LogError("RemoteConfig::AddOnConfigUpdateListener got an empty listener; skipped");
        return;
    }
    auto& state = services->world().System<RemoteConfigState>();
    if (owner) {
        state.updateListeners.AddListener(owner, std::move(listener));
    } else {
        state.updateListeners.AddListener(std::move(listener));
    }
    if (state.updatesStarted) return;
    // Set once per world, so later listeners don't schedule the updates again. Delays count from
    // the first listener, and one added later misses the updates that have already run.
    state.updatesStarted = true;
    for (const ConfigUpdateScript& update : services->script().remoteConfig.updates) {
        services->Schedule(update.delay, [services, update] {
            services->world().System<RemoteConfigState>().Apply(update);
        });
    }
}

}  // namespace engine
