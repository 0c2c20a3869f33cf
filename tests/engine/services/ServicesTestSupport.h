#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/services/AppOpenAd.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardedAd.h"
#include "engine/services/RewardedInterstitialAd.h"
#include "engine/services/ServicesSystem.h"

namespace services_test {

/// Everything a test saw, in order, as short words.
using Trace = std::vector<std::string>;

/// Records the application pause messages that full-screen content sends.
class PauseProbe : public engine::Behaviour {
  public:
    Trace* trace = nullptr;
    void OnApplicationPause(bool paused) override {
        if (trace) trace->push_back(paused ? "pause" : "resume");
    }
};

/// A world whose services run `script`; change it and call Apply().
class ServicesTest : public testing_support::WorldTest {
  protected:
    void SetUp() override { Apply(); }

    engine::ServicesSystem& services() { return world.System<engine::ServicesSystem>(); }
    void Apply() { services().SetScript(script); }

    /// A probe whose pause messages land in `trace`.
    void ProbePauses() {
        auto* go = engine::GameObject::Create("pause probe");
        go->AddComponent<PauseProbe>()->trace = &trace;
    }

    /// Wraps a callback so the test can tell it ran on the main thread outside any call made
    /// by the test (the services answer later, at a frame's dispatch point).
    template <class F>
    auto Checked(F inner) {
        return [this, inner = std::move(inner)](auto&&... args) {
            ++answers;
            if (!engine::MainThreadQueue::IsMainThread()) ++offMainThread;
            if (insideCall) ++synchronous;
            inner(std::forward<decltype(args)>(args)...);
        };
    }
    /// Runs a call the way the game would, marking it so a synchronous answer is caught.
    void Call(const std::function<void()>& call) {
        insideCall = true;
        call();
        insideCall = false;
    }

    engine::ServiceScript script;
    Trace trace;
    int answers = 0;
    int offMainThread = 0;
    int synchronous = 0;
    bool insideCall = false;
};

/// The result of one full-screen load, whatever its format.
struct Loaded {
    int calls = 0;
    std::shared_ptr<engine::FullScreenAd> ad;
    std::optional<engine::AdError> error;
};

inline void LoadFormat(engine::AdFormat format, const std::string& unit, Loaded& out) {
    auto keep = [&out](auto ad, std::optional<engine::AdError> error) {
        ++out.calls;
        out.ad = std::move(ad);
        out.error = std::move(error);
    };
    switch (format) {
        case engine::AdFormat::Interstitial:
            engine::InterstitialAd::Load(unit, {}, keep);
            break;
        case engine::AdFormat::Rewarded:
            engine::RewardedAd::Load(unit, {}, keep);
            break;
        case engine::AdFormat::RewardedInterstitial:
            engine::RewardedInterstitialAd::Load(unit, {}, keep);
            break;
        case engine::AdFormat::AppOpen:
            engine::AppOpenAd::Load(unit, {}, keep);
            break;
        case engine::AdFormat::Banner:
            ADD_FAILURE() << "banners load through BannerView";
            break;
    }
}

/// Subscribes every full-screen event of `ad`, each writing its word into `trace`.
inline void TraceEvents(engine::FullScreenAd& ad, Trace& trace) {
    ad.onAdPaid.AddListener([&trace](engine::AdValue v) {
        trace.push_back("paid " + std::to_string(v.value) + " " + v.currencyCode);
    });
    ad.onAdImpressionRecorded.AddListener([&trace] { trace.push_back("impression"); });
    ad.onAdClicked.AddListener([&trace] { trace.push_back("clicked"); });
    ad.onAdFullScreenContentOpened.AddListener([&trace] { trace.push_back("opened"); });
    ad.onAdFullScreenContentClosed.AddListener([&trace] { trace.push_back("closed"); });
    ad.onAdFullScreenContentFailed.AddListener(
        [&trace](engine::AdError e) { trace.push_back("failed " + std::to_string(e.code)); });
}

}  // namespace services_test
