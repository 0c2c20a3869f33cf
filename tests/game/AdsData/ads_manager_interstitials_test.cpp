/*
 * Follows an interstitial request in its two forms. The delayed form raises a loading overlay,
 * shows the ad part of the way through, calls a follow-up after four seconds of scaled time and
 * takes the overlay down; the direct form calls the follow-up at once. Only one delayed follow-up
 * is pending at a time, so the cases probe what happens when requests overlap, when the overlay or
 * the owner disappears, and when time stands still. The rest covers closes, failed loads and
 * shows, and the fallback network, which takes over when no interstitial is held.
 */
#include <string>

#include "AdsData/AdPurchaseStatus.h"
#include "AdsTest.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"

using namespace engine;
using ads_test::Receiver;

namespace {

// Unit of the time tolerances: a delay can end only on a frame, so the checks allow up to three
// frames, 0.05 s, beyond the nominal time.
constexpr float kFrame = 1.0f / 60.0f;  ///< s

// Starts the service with default settings and gives the receiver the overlay, so that a case can
// ask whether the overlay was still up at the moment of the call.
class AdsOverlayTest : public ads_test::AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        StartUp();
        receiver = NewReceiver();
        receiver->overlay = overlayObject;
    }
    // Binds the call to its owner as well as to the method, which is what lets the service skip it
    // once the owner is gone.
    AdsManager::FuncAfterInterstitial FollowUp(Receiver* r) {
        return AdsManager::FuncAfterInterstitial(r, &Receiver::Call);
    }
    /// Frames until `r` has been called, at most `seconds` of unscaled time.
    void RunUntilCalled(Receiver* r, float seconds) {
        // Measured in unscaled time so that the loop also ends when the time scale is zero and the
        // follow-up cannot come.
        const float end = Time::unscaledTime() + seconds;
        while (r->calls == 0 && Time::unscaledTime() < end) world.Frame();
    }
    Receiver* receiver = nullptr;
};

// `name` becomes the suffix of the generated test name, so it has to be unique and made of letters
// and digits.
struct OverlayCase {
    const char* name;
    bool adsRemoved;
    bool isTimeScaled;
};

class AdsShowIntTest : public AdsOverlayTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(AdsShowIntTest, FollowUpRunsOnceFourSecondsLaterAndTheOverlayEndsAsAsked) {
    const OverlayCase& c = GetParam();
    AdPurchaseStatus::SetAdsStatus(c.adsRemoved ? 1 : 0);
    // Scaled time, the clock the overlay's delays run on.
    const float requested = Time::time();
    ads->ShowInt(FollowUp(receiver), c.isTimeScaled);
    EXPECT_TRUE(overlayObject->activeSelf());
    RunUntilCalled(receiver, 6.0f);
    ASSERT_EQ(receiver->calls, 1);
    // The small margin absorbs float rounding. The accepted window is about 4.0 to 4.05 s after
    // the request.
    EXPECT_GE(receiver->lastTime - requested, 4.0f - 1e-4f);
    EXPECT_LT(receiver->lastTime - requested, 4.0f + 3 * kFrame);
    // Removing ads drops only the ad; the caller still waits the four seconds and gets its
    // follow-up.
    EXPECT_EQ(Count("Showing interstitial ad."), c.adsRemoved ? 0 : 1);
    // Scaled: the overlay is gone when the follow-up runs; otherwise it goes 0.1 s later.
    EXPECT_EQ(receiver->overlayUpAtCall, !c.isTimeScaled);
    // Checks both sides of the 0.1 s delay: at 0.05 s the unscaled overlay is still up, at 0.15 s
    // it has to be gone.
    world.RunFor(0.05f);
    EXPECT_EQ(overlayObject->activeSelf(), !c.isTimeScaled);
    world.RunFor(0.1f);
    EXPECT_FALSE(overlayObject->activeSelf());
    // Twice the length of a chain, long enough for a stray second call to show up.
    world.RunFor(8.0f);
    EXPECT_EQ(receiver->calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdsShowIntTest,
                         ::testing::Values(OverlayCase{"WithAd", false, false},
                                           OverlayCase{"WithAdScaled", false, true},
                                           OverlayCase{"AdsRemoved", true, false},
                                           OverlayCase{"AdsRemovedScaled", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsOverlayTest, AllAdsSwitchOffKeepsTheOverlayAndTheFollowUpWithoutAnAd) {
    ads->AdsController = false;
    ads->ShowInt(FollowUp(receiver), false);
    RunUntilCalled(receiver, 6.0f);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(Count("Showing interstitial ad."), 0);
    // Empty also rules out an ad from the fallback network.
    EXPECT_EQ(OnScreen(), "");
}

TEST_F(AdsOverlayTest, ASecondRequestWithinTheOverlayReplacesTheFollowUp) {
    Receiver* second = NewReceiver("Second");
    const float requested = Time::time();
    ads->ShowInt(FollowUp(receiver), false);
    // One second in, the first chain has shown no ad yet. The second request joins it, so its
    // follow-up comes about 3 s after its own request and 4 s after the first.
    world.RunFor(1.0f);
    ads->ShowInt(FollowUp(second), false);
    RunUntilCalled(second, 6.0f);
    EXPECT_EQ(second->calls, 1);
    EXPECT_NEAR(second->lastTime - requested, 4.0f, 3 * kFrame);  // one sequence, not two
    // Long enough for a separate chain of the second request to finish, which would add a call and
    // another ad.
    world.RunFor(6.0f);
    EXPECT_EQ(receiver->calls, 0);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(Count("Showing interstitial ad."), 1);
}

TEST_F(AdsOverlayTest, ARequestWhileTheOverlayWaitsToHideStillRunsItsFollowUp) {
    Receiver* second = NewReceiver("Second");
    ads->ShowInt(FollowUp(receiver), false);
    RunUntilCalled(receiver, 6.0f);
    ASSERT_EQ(receiver->calls, 1);
    ASSERT_TRUE(overlayObject->activeSelf());  // within its last 0.1 s
    // One frame on, the first follow-up is done but its delayed hide is still due. The new request
    // must get its full four seconds and not be cut short by that hide.
    world.Frame();
    const float requested = Time::time();
    ads->ShowInt(FollowUp(second), false);
    RunUntilCalled(second, 8.0f);
    ASSERT_EQ(second->calls, 1);
    EXPECT_GE(second->lastTime - requested, 4.0f - 1e-4f);
    EXPECT_LT(second->lastTime - requested, 4.0f + 3 * kFrame);
    // Covers the 0.1 s that the overlay stays up after the second follow-up.
    world.RunFor(0.2f);
    EXPECT_FALSE(overlayObject->activeSelf());
    world.RunFor(6.0f);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(second->calls, 1);
}

TEST_F(AdsOverlayTest, AnOverlaySwitchedOffMidwayRunsOnlyTheNextRequestsChain) {
    Receiver* second = NewReceiver("Second");
    ads->ShowInt(FollowUp(receiver), false);
    world.RunFor(1.0f);
    // Happens before the first chain reaches its ad. If that chain survived, the ad count below
    // would be 2 and the first receiver would be called.
    overlayObject->SetActive(false);  // another panel closes the overlay under its chain
    const float requested = Time::time();
    ads->ShowInt(FollowUp(second), false);
    world.RunFor(8.0f);
    EXPECT_EQ(receiver->calls, 0);
    ASSERT_EQ(second->calls, 1);
    // A full wait from its own request: nothing of the interrupted chain's first second is carried
    // over.
    EXPECT_GE(second->lastTime - requested, 4.0f - 1e-4f);
    EXPECT_EQ(Count("Showing interstitial ad."), 1);
    EXPECT_FALSE(overlayObject->activeSelf());
}

/// A follow-up that asks for the next interstitial from inside itself.
class Chainer : public Receiver {
  public:
    engine::Ref<AdsManager> service;
    engine::Ref<Receiver> next;
    // Asks again while the service is still inside the first follow-up. A service that cleared its
    // stored follow-up after the call, and not before it, would wipe out the one stored here.
    void CallAndChain() {
        Call();
        service->ShowInt(AdsManager::FuncAfterInterstitial(next.get(), &Receiver::Call), false);
    }
};

TEST_F(AdsOverlayTest, AFollowUpThatAsksForTheNextInterstitialGetsItsFollowUpToo) {
    auto* chainer = GameObject::Create("Chainer")->AddComponent<Chainer>();
    Receiver* second = NewReceiver("Second");
    chainer->service = ads;
    chainer->next = second;
    ads->ShowInt(AdsManager::FuncAfterInterstitial(chainer, &Chainer::CallAndChain), false);
    // Two chains of four seconds each, with some room to spare.
    RunUntilCalled(second, 10.0f);
    EXPECT_EQ(chainer->calls, 1);
    ASSERT_EQ(second->calls, 1);
    EXPECT_NEAR(second->lastTime - chainer->lastTime, 4.0f, 3 * kFrame);
    world.RunFor(0.2f);
    EXPECT_FALSE(overlayObject->activeSelf());
}

TEST_F(AdsOverlayTest, AtTimeScaleZeroTheOverlayComesUpAndTheChainWaits) {
    // Makes the overlay show the medium banner while it is up, which gives the case something to
    // observe besides the overlay.
    overlay->MediumBanner = true;
    ASSERT_NE(ads->_BannerMediumView, nullptr);
    Time::SetTimeScale(0.0f);
    ads->ShowInt(FollowUp(receiver), false);
    EXPECT_TRUE(overlayObject->activeSelf());
    EXPECT_TRUE(ads->_BannerMediumView->visible());
    // The delays count scaled time, so none of this wait brings the chain closer to its ad.
    world.RunFor(10.0f);
    EXPECT_EQ(receiver->calls, 0);
    EXPECT_EQ(Count("Showing interstitial ad."), 0);
    Time::SetTimeScale(1.0f);
    // Scaled time stood still, so this is also the time of the request, and the follow-up is due 4
    // s from here.
    const float resumed = Time::time();
    // Enough for the ad, which comes in the first 2.1 s, but not for the follow-up.
    world.RunFor(2.1f);
    EXPECT_EQ(Count("Showing interstitial ad."), 1);
    EXPECT_FALSE(ads->_BannerMediumView->visible());  // hidden before the interstitial
    RunUntilCalled(receiver, 4.0f);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_NEAR(receiver->lastTime - resumed, 4.0f, 3 * kFrame);
}

TEST_F(AdsOverlayTest, AFollowUpWhoseOwnerIsGoneIsSkipped) {
    SceneManager::AddScene(1, "Menus", [] {});
    ads->ShowInt(FollowUp(receiver), false);
    world.RunFor(1.0f);
    SceneManager::LoadScene(1);  // the caller's scene ends under the overlay
    // The receiver is destroyed with its scene, so the outcome is read from the log and not from
    // the receiver. The overlay outlives the scene and still has to close.
    world.RunFor(5.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "LoadingAds: the interstitial follow-up: its owner is gone; skipped"));
    EXPECT_FALSE(overlayObject->activeSelf());
}

TEST_F(AdsOverlayTest, TheDirectRequestWithFollowUpRunsItAtOnce) {
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed);
        AdPurchaseStatus::SetAdsStatus(removed ? 1 : 0);
        // The receiver serves both passes, so its count starts again.
        receiver->calls = 0;
        const int enters = Count("Enter");
        ads->ShowInterstitialAd(FollowUp(receiver));
        EXPECT_EQ(receiver->calls, 1);  // before any ad has even opened
        EXPECT_EQ(Count("Enter") - enters, removed ? 0 : 1);
        EXPECT_EQ(panel->activeSelf(), !removed);
        EXPECT_FALSE(AdsManager::notifyInterstitial());
        if (!removed) {
            ASSERT_TRUE(RunUntilOnScreen("interstitial"));
        }
        // The result is not asserted because in the removed pass no ad ever opens.
        RunUntilScreenFree();
        world.RunFor(1.5f);
        EXPECT_FALSE(panel->activeSelf());  // the timer after the close
    }
}

TEST_F(AdsOverlayTest, AnInterstitialCloseHidesTheLoadingPanelOneSecondLater) {
    panel->SetActive(true);
    ads->ShowInterstitialAd();
    ASSERT_TRUE(RunUntilOnScreen("interstitial"));
    ASSERT_TRUE(RunUntilScreenFree());
    EXPECT_TRUE(timer->isRunning);
    // The 0.9 s and 1.1 s checks bracket the one-second timer.
    world.RunFor(0.9f);
    EXPECT_TRUE(panel->activeSelf());
    world.RunFor(0.2f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(AdsOverlayTest, AnInterstitialThatFailsToOpenIsKeptUntilTheNextLoad) {
    // Drops the ad from start-up, so that the next load fetches one that follows the changed
    // script.
    ads->_interstitialAd.reset();
    script.adNetwork.interstitial.show = ShowOutcome::FailsToOpen;
    // The service is already running, so the edited script has to be handed over again.
    services().SetScript(script);
    ads->LoadInterstitialAd();
    world.RunFor(0.6f);
    ads->ShowInterstitialAd();
    world.RunFor(0.3f);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Interstitial ad failed to open full screen content with error : "
                             "Code: 0, Message: The ad could not be shown."));
    // A failure to open does not start the panel timer, whereas a close does.
    EXPECT_FALSE(timer->isRunning);
    EXPECT_EQ(Count("Loading the interstitial ad."), 2);  // start-up and the load above only
    ASSERT_NE(ads->_interstitialAd, nullptr);
    ads->LoadInterstitialAd();
    // The failed ad is still held but does not block a load the way a ready one does.
    EXPECT_EQ(Count("Loading the interstitial ad."), 3);
}

TEST_F(AdsOverlayTest, AFailedInterstitialLoadIsAnInfoLine) {
    ads->_interstitialAd.reset();
    script.adNetwork.interstitial.fill = {LoadOutcome::Error};
    services().SetScript(script);
    ads->LoadInterstitialAd();
    world.RunFor(0.6f);
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "interstitial ad failed to load an ad with error : Code: 3, "
                             "Message: No fill."));
    // A failed load leaves nothing held, so a later show would go to the fallback network.
    EXPECT_EQ(ads->_interstitialAd, nullptr);
}

// --- the fallback network ---

TEST_F(AdsOverlayTest, FallbackInterstitialCompletionReloadsAndStartsTheTimer) {
    // With no interstitial held, the show goes to the fallback placement.
    ads->_interstitialAd.reset();
    ads->ShowInterstitialAd();
    ASSERT_TRUE(RunUntilOnScreen("fallback"));
    ASSERT_TRUE(RunUntilScreenFree());
    EXPECT_EQ(Count("OnVideoAdShowStart: video"), 1);
    EXPECT_EQ(Count("OnVideoAdShowComplete: [Completed]: video"), 1);
    EXPECT_TRUE(timer->isRunning);
    world.RunFor(0.6f);
    // One load from start-up and one after the completion; a used placement has to be loaded again
    // before its next show.
    EXPECT_EQ(Count("Load Success: video"), 2);
}

TEST_F(AdsOverlayTest, FallbackShowFailureStartsTheTimer) {
    ads->_interstitialAd.reset();
    ads->ShowInterstitialAd();
    ads->ShowInterstitialAd();  // the placement was taken by the first show
    // The failure is reported on a later frame, not inside the call.
    world.Frame();
    EXPECT_EQ(Count("OnVideoAdShowFailure: [NotReady]: Placement video is not ready."), 1);
    EXPECT_TRUE(timer->isRunning);
}

TEST_F(AdsOverlayTest, ACompletionForAnotherPlacementIsOneLineAndNothingElse) {
    // The handler is called directly with a placement the service does not use. The load counts
    // below stay at their start-up value of 1, so nothing was reloaded.
    ads->OnVideoAdShowComplete("bonus", ShowCompletionState::Completed);
    EXPECT_EQ(Count("OnVideoAdShowComplete: [Completed]: bonus"), 1);
    EXPECT_FALSE(timer->isRunning);
    world.RunFor(1.0f);
    EXPECT_EQ(Count("Load Success: video"), 1);
    EXPECT_EQ(Count("Load Success: rewardedVideo"), 1);
}

TEST_F(AdsOverlayTest, FallbackStartLoadsBothPlacementsInTestMode) {
    // These single start-up lines are the baseline for the cases that expect a second load line
    // after a completion.
    EXPECT_EQ(Count("Init Success"), 1);
    EXPECT_EQ(Count("Load Success: video"), 1);
    EXPECT_EQ(Count("Load Success: rewardedVideo"), 1);
}

// Has no start in its set-up, because the fallback's initialisation and first loads have to be
// scripted before the service starts.
class AdsFallbackFailureTest : public ads_test::AdsTest {};

TEST_F(AdsFallbackFailureTest, AnInitialisationFailureIsAnInfoLine) {
    script.fallback.initSucceeds = false;
    StartUp();
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "Init Failed: [InternalError]: Initialization failed."));
    EXPECT_EQ(Count("Init Success"), 0);
}

TEST_F(AdsFallbackFailureTest, LoadFailuresAreInfoLines) {
    // One setting covers both placements, hence a failure line for each.
    script.fallback.placement.fill = {false};
    StartUp();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Load Failed: [NoFill:video] No fill."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Load Failed: [NoFill:rewardedVideo] No fill."));
}

}  // namespace
