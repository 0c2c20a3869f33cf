/*
 * Plays out an ad network's start-up and responses from the script held by ServicesSystem.
 * Initialize reads the adapters and schedules a completion; when that runs, the world's
 * AdNetworkState is marked initialized, which isInitialized reads back. The same state numbers the
 * responses and names the adapter credited with each.
 */
#include "engine/services/AdNetwork.h"

#include <atomic>

#include "AdNetworkState.h"
#include "engine/core/World.h"
#include "engine/services/ServicesSystem.h"

namespace engine {

namespace {
// Process-wide, not part of a World, so it outlasts a change of world; atomic so that threads can
// read and set it without a lock.
std::atomic<bool> g_raiseOnMainThread{false};
}  // namespace

namespace detail {

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::RewardedInterstitial:
            return "rewardedInterstitial";
        case AdFormat::AppOpen:
            return "appOpen";
    }
    return "ad";
}

ResponseInfo AdNetworkState::NextResponse(const ServicesSystem& services, AdFormat format) {
    ResponseInfo info;
    // One counter serves all formats: a banner after one interstitial gets "banner-2".
    info.responseId = std::string(FormatName(format)) + "-" + std::to_string(++responses_);
    const auto& adapters = services.script().adNetwork.adapters;
    for (const auto& adapter : adapters) {
        if (adapter.ready) {
            info.mediationAdapterClassName = adapter.name;
            break;
        }
    }
    // With no ready adapter the first listed one is credited; an empty list leaves the name empty.
    if (info.mediationAdapterClassName.empty() && !adapters.empty())
        info.mediationAdapterClassName = adapters.front().name;
    return info;
}

// Banner gives "adNetwork.banner.fill".
std::string AdNetworkState::FillKey(AdFormat format) {
    return std::string("adNetwork.") + FormatName(format) + ".fill";
}

}  // namespace detail

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> completion) {
    auto* services = ServicesSystem::ForCall("AdNetwork::Initialize");
    // Without a services system the completion is never called.
    if (!services) return;
    const AdNetworkScript& script = services->script().adNetwork;
    InitializationStatus status;
    // Statuses are gathered now, so the completion reports the adapters as they stood at the call,
    // not after the latency.
    for (const auto& adapter : script.adapters) {
        status.adapterStatuses.push_back(
            {adapter.name, adapter.ready ? AdapterState::Ready : AdapterState::NotReady,
             adapter.description});
    }
    services->Schedule(script.initLatency,
                       [services, status = std::move(status), completion = std::move(completion)] {
                           // Set before the completion runs, so code inside it can already find
                           // the network initialized.
                           services->world().System<detail::AdNetworkState>().initialized = true;
                           if (completion) completion(status);
                       });
}

bool AdNetwork::isInitialized() {
    World* world = World::Current();
    auto* state = world ? world->FindSystem<detail::AdNetworkState>() : nullptr;
    return state && state->initialized;
}

void AdNetwork::SetRaiseAdEventsOnMainThread(bool value) {
    g_raiseOnMainThread = value;
}

bool AdNetwork::raiseAdEventsOnMainThread() {
    return g_raiseOnMainThread;
}

}  // namespace engine
