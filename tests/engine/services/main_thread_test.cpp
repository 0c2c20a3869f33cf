/*
 * Checks when and where service callbacks arrive: after the call that asked has returned, and on
 * the main thread. The first test sends its callbacks through Checked and its requests through
 * Call, and reads the result from the fixture's counters answers, synchronous and offMainThread.
 * The others cover calls that must get no answer: from a worker thread, for a world that has
 * ended, and with no world at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "ServicesTestSupport.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Analytics.h"
#include "engine/services/BannerView.h"
#include "engine/services/Consent.h"
#include "engine/services/FallbackAds.h"
#include "engine/services/RemoteConfig.h"

namespace {

using namespace engine;

class MainThreadTest : public services_test::ServicesTest {};

/// Answers every fallback call through the test's check.
struct CheckedFallbackListener : IFallbackInitializationListener,
                                 IFallbackLoadListener,
                                 IFallbackShowListener {
    // Must be set before the listener is handed out, as calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> note;
    void OnInitializationComplete() override { note(); }
    void OnInitializationFailed(FallbackInitializationError, const std::string&) override {
        note();
    }
    void OnVideoAdLoaded(const std::string&) override { note(); }
    void OnVideoAdFailedToLoad(const std::string&, FallbackLoadError, const std::string&) override {
        note();
    }
    void OnVideoAdShowFailure(const std::string&, FallbackShowError, const std::string&) override {
        note();
    }
    void OnVideoAdShowStart(const std::string&) override { note(); }
    void OnVideoAdShowClick(const std::string&) override { note(); }
    void OnVideoAdShowComplete(const std::string&, ShowCompletionState) override { note(); }
};

TEST_F(MainThreadTest, EveryServiceAnswersLaterAtTheDispatchPointOfTheMainThread) {
    Analytics::SetLogFile("/dev/null");
    CheckedFallbackListener fallback;
    fallback.note = Checked([] {});
    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<RewardedAd> rewarded;
    std::shared_ptr<BannerView> banner;
    Call([&] {
        Analytics::CheckAndFixDependenciesAsync(Checked([](DependencyStatus) {}));
        Analytics::LogEvent("start");
        RemoteConfig::SetDefaultsAsync({{"ads", true}}, Checked([] {}));
        RemoteConfig::FetchAsync({}, Checked([this](const ServiceTask&) {
                                     RemoteConfig::ActivateAsync(Checked([](bool) {}));
                                 }));
        AdNetwork::Initialize(Checked([](const InitializationStatus&) {}));
        InterstitialAd::Load("i", {}, Checked([&](auto ad, auto) { interstitial = ad; }));
        RewardedAd::Load("r", {}, Checked([&](auto ad, auto) { rewarded = ad; }));
        banner = BannerView::Create("b", AdSize::Banner(), AdPosition::TopLeft);
        banner->onBannerAdLoaded.AddListener(Checked([] {}));
        banner->LoadAd({});
        FallbackAds::Initialize("1234567", true, &fallback);
        ConsentInformation::Update({}, Checked([](std::optional<FormError>) {}));
    });
    world.RunFor(1.0f);
    ASSERT_TRUE(interstitial && rewarded);
    Call([&] {
        // Loading has to wait for the initialisation started above, or it would fail.
        FallbackAds::Load("video", &fallback);
        interstitial->onAdFullScreenContentClosed.AddListener(Checked([] {}));
        interstitial->Show();
    });
    // The three shows take turns, with 3 s for each to close, since an ad is refused while another
    // holds the screen.
    world.RunFor(3.0f);
    Call([&] { FallbackAds::Show("video", &fallback); });
    world.RunFor(3.0f);
    Call([&] { rewarded->Show(Checked([](Reward) {})); });
    world.RunFor(3.0f);
    Analytics::SetLogFile("");

    // The first block brings ten answers, counting the nested activation, the fallback
    // initialisation and the banner. Then come the fallback load, the interstitial's close, the
    // video's start and completion, and the reward: 10 + 5 = 15. A scripted click would change the
    // sum.
    EXPECT_EQ(answers, 15);
    EXPECT_EQ(synchronous, 0);
    EXPECT_EQ(offMainThread, 0);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(MainThreadTest, ACallFromAWorkerThreadIsRefused) {
    int answers = 0;
    std::thread worker([&answers] {
        InterstitialAd::Load("unit", {}, [&answers](auto, auto) { ++answers; });
        RemoteConfig::FetchAsync({}, [&answers](const ServiceTask&) { ++answers; });
    });
    // Joining before the world runs keeps the two threads from touching answers at the same time.
    worker.join();
    world.RunFor(2.0f);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(log.Contains("InterstitialAd::Load must be called on the main thread; skipped"));
    EXPECT_TRUE(
        log.Contains("RemoteConfig::FetchAsync must be called on the main thread; skipped"));
}

TEST_F(MainThreadTest, AnswersOfAWorldThatEndedNeverArrive) {
    int answers = 0;
    {
        World ending;
        InterstitialAd::Load("unit", {}, [&answers](auto, auto) { ++answers; });
        // 0.2 s is less than the load latency, so the request is still open when this world is
        // destroyed. The counter lives outside the block so that a late callback would still be
        // counted.
        ending.RunFor(0.2f);
    }
    world.RunFor(2.0f);
    EXPECT_EQ(answers, 0);
}

TEST(ServicesWithoutAWorld, ACallIsAnErrorLineAndNothingElse) {
    // TEST instead of TEST_F means no fixture, and so no world. The capture has to exist before
    // the call whose line it must catch. The getters further down fall back to Unknown, false and
    // an empty list.
    Debug::Capture log;
    AdNetwork::Initialize(nullptr);
    EXPECT_TRUE(log.Contains("AdNetwork::Initialize needs a running world; skipped"));
    EXPECT_FALSE(AdNetwork::isInitialized());
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(RemoteConfig::GetValue("ads").booleanValue());
    EXPECT_TRUE(Analytics::loggedEvents().empty());
}

}  // namespace
