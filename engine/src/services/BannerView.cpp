/*
 * Plays a scripted banner ad through load, impression, payment, click and the full-screen content
 * that the click opens. LoadAd settles the outcome at the call and schedules Answer, which raises
 * the load events and goes on to RecordImpressionIfOnScreen; that may in turn schedule Click. An
 * impression stays pending while the banner is not visible, and Show schedules another attempt.
 * Handlers may destroy the banner, so destroyed_ is tested again between events.
 */
#include "engine/services/BannerView.h"

#include <string>
#include <utility>

#include "AdNetworkState.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/core/World.h"
#include "engine/services/ServicesSystem.h"

namespace engine {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size,
                                               AdPosition position) {
    std::shared_ptr<BannerView> view(new BannerView(std::move(adUnitId), size, position));
    if (World* world = World::Current(); world && MainThreadQueue::IsMainThread())
        world->System<ServicesSystem>().RegisterBanner(view);
    return view;
}

void BannerView::LoadAd(const AdRequest&) {
    auto* services = ServicesSystem::ForCall("BannerView::LoadAd");
    if (!services) return;
    if (destroyed_) {
        Debug::LogError("BannerView::LoadAd on a destroyed banner; skipped");
        return;
    }
    const AdFormatScript& script = services->script().adNetwork.banner;
    LoadOutcome outcome = LoadOutcome::Error;
    AdError error{AdError::kInvalidRequest, "The ad-unit id is empty."};
    if (!adUnitId_.empty()) {
        // An empty ad-unit id does not get here, so it uses up no fill entry and answers with
        // kInvalidRequest.
        const std::size_t entry = services->TakeFromSequence(
            detail::AdNetworkState::FillKey(AdFormat::Banner), script.fill.size());
        outcome = script.fill.empty() ? LoadOutcome::Ad : script.fill[entry];
        error = script.loadError;
    }
    // A new load outdates the one before. If two quick loads get generations 5 and 6, the answer
    // for 5 finds 6 and is dropped, though its fill entry stays used.
    const unsigned generation = ++loadGeneration_;
    services->Schedule(script.loadLatency,
                       [services, weak = weak_from_this(), generation, outcome, error] {
                           auto self = weak.lock();
                           if (self && !self->destroyed_ && self->loadGeneration_ == generation)
                               self->Answer(*services, outcome, error);
                       });
}

// Both reports the success first and the failure second; the failure is left out if a handler has
// destroyed the banner.
void BannerView::Answer(ServicesSystem& services, LoadOutcome outcome, const AdError& error) {
    if (outcome == LoadOutcome::Ad || outcome == LoadOutcome::Both) {
        loaded_ = true;
        impressionPending_ = true;
        responseInfo_ = services.world().System<detail::AdNetworkState>().NextResponse(
            services, AdFormat::Banner);
        onBannerAdLoaded.Invoke();
        if (destroyed_) return;
        RecordImpressionIfOnScreen(services);
    }
    if ((outcome == LoadOutcome::Error || outcome == LoadOutcome::Both) && !destroyed_)
        onBannerAdLoadFailed.Invoke(error);
}

void BannerView::RecordImpressionIfOnScreen(ServicesSystem& services) {
    if (!visible() || !impressionPending_) return;
    // Cleared before the handlers run, so a handler that calls Show does not cause a second
    // impression for the same load.
    impressionPending_ = false;
    const AdFormatScript script = services.script().adNetwork.banner;
    onAdImpressionRecorded.Invoke();
    if (destroyed_) return;
    onAdPaid.Invoke(script.paid);
    if (!script.click) return;
    ServicesSystem* owner = &services;
    // With duration 4 the click falls at 2. The weak pointer does not keep the banner alive until
    // then.
    services.Schedule(script.duration * 0.5f, [owner, weak = weak_from_this()] {
        auto self = weak.lock();
        if (self && self->visible()) self->Click(*owner);
    });
}

void BannerView::Click(ServicesSystem& services) {
    auto self = shared_from_this();
    ServicesSystem* owner = &services;
    // The close callback is handed over before the token exists, so both share a cell that is
    // filled in afterwards.
    auto token = std::make_shared<std::uint64_t>(0);
    auto close = [owner, self, token] {
        // Reached from the timer and from the callback given with the reservation; the later run
        // finds the token released and does nothing.
        if (!owner->HoldsFullScreen(*token)) return;
        owner->ReleaseFullScreen(*token);
        if (!self->destroyed_) self->onAdFullScreenContentClosed.Invoke();
    };
    *token = services.ReserveFullScreen({"banner", adUnitId_}, close);
    // Another ad covers the screen: the player cannot reach the banner.
    if (*token == 0) return;
    onAdClicked.Invoke();
    services.OpenFullScreen(*token, true);
    if (!destroyed_) onAdFullScreenContentOpened.Invoke();
    services.Schedule(services.script().adNetwork.banner.duration, close);
}

void BannerView::Show() {
    auto* services = ServicesSystem::ForCall("BannerView::Show");
    if (!services) return;
    if (destroyed_) {
        Debug::LogError("BannerView::Show on a destroyed banner; skipped");
        return;
    }
    hidden_ = false;
    if (!loaded_ || !impressionPending_) return;
    // Visibility is tested again when this runs, since Hide may have been called meanwhile.
    services->Schedule(0.0f, [services, weak = weak_from_this()] {
        if (auto self = weak.lock()) self->RecordImpressionIfOnScreen(*services);
    });
}

void BannerView::Hide() {
    if (destroyed_) {
        Debug::LogError("BannerView::Hide on a destroyed banner; skipped");
        return;
    }
    hidden_ = true;
}

void BannerView::SetPosition(AdPosition position) {
    if (destroyed_) {
        Debug::LogError("BannerView::SetPosition on a destroyed banner; skipped");
        return;
    }
    position_ = position;
}

void BannerView::Destroy() {
    // Only sets the flag: scheduled work is not cancelled but checks the banner when it runs.
    destroyed_ = true;
}

}  // namespace engine
