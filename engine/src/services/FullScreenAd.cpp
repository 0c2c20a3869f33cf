/*
 * Carries full-screen ads of several formats from load to close. LoadFormat picks a scripted
 * outcome and delivers an ad, an error or both. ShowWithReward reserves the screen, Open raises
 * the opening events and schedules click, reward and close, and Close frees the screen. The screen
 * token links these steps: Open and Close do nothing once it is no longer held. Destroying an ad
 * silences its events but does not cancel the release of the screen.
 */
#include "engine/services/FullScreenAd.h"

#include <string>

#include "AdNetworkState.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/services/ServicesSystem.h"

namespace engine {

void FullScreenAd::LoadFormat(AdFormat format, const char* what, const std::string& adUnitId,
                              Made make, Delivered deliver) {
    auto* services = ServicesSystem::ForCall(what);
    if (!services) return;
    if (!deliver) {
        Debug::LogError(std::string(what) + " needs a callback for its result; skipped");
        return;
    }
    const AdFormatScript& script = services->script().adNetwork.format(format);
    // An empty id answers after the same latency but takes no fill entry.
    if (adUnitId.empty()) {
        services->Schedule(script.loadLatency, [deliver] {
            deliver(nullptr, AdError{AdError::kInvalidRequest, "The ad-unit id is empty."});
        });
        return;
    }
    const std::size_t entry =
        services->TakeFromSequence(detail::AdNetworkState::FillKey(format), script.fill.size());
    const LoadOutcome outcome = script.fill.empty() ? LoadOutcome::Ad : script.fill[entry];
    const AdError error = script.loadError;
    services->Schedule(script.loadLatency, [services, format, adUnitId, outcome, error,
                                            make = std::move(make), deliver] {
        std::shared_ptr<FullScreenAd> ad;
        // Both delivers the ad and the error in one call, so a receiver cannot take an error to
        // mean that there is no ad.
        if (outcome == LoadOutcome::Ad || outcome == LoadOutcome::Both) {
            auto& state = services->world().System<detail::AdNetworkState>();
            ad = make(format, adUnitId, state.NextResponse(*services, format));
        }
        std::optional<AdError> failure;
        if (outcome == LoadOutcome::Error || outcome == LoadOutcome::Both) failure = error;
        deliver(std::move(ad), std::move(failure));
    });
}

void FullScreenAd::ShowWithReward(const char* what, std::function<void(Reward)> rewardEarned) {
    auto* services = ServicesSystem::ForCall(what);
    if (!services) return;
    if (destroyed_) {
        Debug::LogError(std::string(what) + " on a destroyed ad; skipped");
        return;
    }
    auto self = shared_from_this();
    const AdFormatScript& script = services->script().adNetwork.format(format_);
    auto fail = [services, self](float latency, AdError error) {
        services->Schedule(latency, [self, error] {
            if (!self->destroyed_) self->onAdFullScreenContentFailed.Invoke(error);
        });
    };
    if (shown_) {
        fail(0.0f, {AdError::kAdNotReady, "The ad has already been shown."});
        return;
    }
    // The callback reads screenToken_ when it runs, because the token is not known while the
    // callback is being made. It passes false, so an early close gives no AfterClose reward.
    const std::uint64_t token = services->ReserveFullScreen(
        {detail::FormatName(format_), adUnitId_},
        [services, self] { self->Close(*services, self->screenToken_, false); });
    if (token == 0) {
        fail(0.0f, {AdError::kAnotherAdShowing, "Another full-screen ad is showing."});
        return;
    }
    // Set only once the screen is reserved, so an ad refused because of another one can be shown
    // later. A failure to open does use the ad up.
    shown_ = true;
    rewardEarned_ = std::move(rewardEarned);
    screenToken_ = token;
    if (script.show == ShowOutcome::FailsToOpen) {
        const AdError error = script.showError;
        services->Schedule(script.showLatency, [services, self, token, error] {
            // The screen stays held during the latency and is freed before the event, so a handler
            // can show another ad.
            services->ReleaseFullScreen(token);
            if (!self->destroyed_) self->onAdFullScreenContentFailed.Invoke(error);
        });
        return;
    }
    services->Schedule(script.showLatency,
                       [services, self, token] { self->Open(*services, token); });
}

void FullScreenAd::Open(ServicesSystem& services, std::uint64_t token) {
    if (!services.HoldsFullScreen(token)) return;
    // A copy: a handler below may replace the script.
    const AdFormatScript script = services.script().adNetwork.format(format_);
    services.OpenFullScreen(token, true);
    // A destroyed ad still opens the screen and schedules its close, only without events, so the
    // reservation is given back.
    if (!destroyed_) {
        onAdFullScreenContentOpened.Invoke();
        onAdImpressionRecorded.Invoke();
        onAdPaid.Invoke(script.paid);
    }
    auto self = shared_from_this();
    ServicesSystem* owner = &services;
    if (script.click) {
        services.Schedule(script.duration * 0.5f, [owner, self, token] {
            if (owner->HoldsFullScreen(token) && !self->destroyed_) self->onAdClicked.Invoke();
        });
    }
    if (rewardEarned_ && script.reward == RewardTiming::BeforeClose) {
        const Reward reward = script.rewardItem;
        // Due with the close but scheduled first, so it arrives first; a close by the player
        // before the end frees the screen and the reward is lost.
        services.Schedule(script.duration, [owner, self, token, reward] {
            if (owner->HoldsFullScreen(token)) self->GrantReward(reward);
        });
    }
    services.Schedule(script.duration, [owner, self, token] { self->Close(*owner, token, true); });
}

void FullScreenAd::Close(ServicesSystem& services, std::uint64_t token, bool watchedToEnd) {
    if (!services.HoldsFullScreen(token)) return;
    const AdFormatScript& script = services.script().adNetwork.format(format_);
    // Settled before the closed event, whose handler may replace the script. An AfterClose reward
    // needs an ad watched to its end.
    const bool rewardAfter = watchedToEnd && script.reward == RewardTiming::AfterClose;
    const Reward reward = script.rewardItem;
    services.ReleaseFullScreen(token);
    if (!destroyed_) onAdFullScreenContentClosed.Invoke();
    if (rewardAfter) GrantReward(reward);
    // Drops a callback that was not granted, together with what it captured.
    rewardEarned_ = nullptr;
}

void FullScreenAd::GrantReward(const Reward& reward) {
    // Taken out before the call, so the reward is given at most once even if the callback leads
    // back here.
    auto earned = std::move(rewardEarned_);
    rewardEarned_ = nullptr;
    if (earned) earned(reward);
}

}  // namespace engine
