/*
 * Follows a rewarded request from the call to the paid callback. Requests alternate between the
 * rewarded and the rewarded interstitial format, beginning with the first, and go to the fallback
 * network when the format has no ad. The service keeps one pending callback: a new request
 * replaces it, the reward runs it once, and a failed or abandoned ad leaves it pending. The
 * loading panel comes up with the request and goes about one second after the ad ends. Most cases
 * edit the script before starting the service, because the first loads happen during the start.
 */
#include <string>

#include "AdsData/AdPurchaseStatus.h"
#include "AdsTest.h"
#include "engine/core/SceneManager.h"
#include "engine/services/RewardedAd.h"
#include "engine/services/RewardedInterstitialAd.h"

using namespace engine;
using ads_test::Receiver;

namespace {

// Does not start the service in its set-up; each case calls StartUp or Make once its script is
// ready.
class AdsRewardTest : public ads_test::AdsTest {
  protected:
    static AdsManager::RewardAfterAd RewardFor(Receiver* r) {
        return AdsManager::RewardAfterAd(r, &Receiver::Call);
    }
    /// One request shown to its end: on screen, then closed.
    void WatchToTheEnd(const char* format) {
        // A fatal assertion leaves only this helper, not the test that called it, so the wanted
        // format is added to the message to make later failures easier to place.
        ASSERT_TRUE(RunUntilOnScreen(format)) << format;
        ASSERT_TRUE(RunUntilScreenFree());
    }
    /// Frames until the panel goes, at most `seconds` of unscaled time; the time it took.
    float SecondsUntilPanelHides(float seconds = 3.0f) {
        // Unscaled, so it also works at time scale zero. If the panel never goes, the result is
        // about `seconds`, which fails the comparisons with 1.0.
        const float start = Time::unscaledTime();
        while (panel->activeSelf() && Time::unscaledTime() - start < seconds) world.Frame();
        return Time::unscaledTime() - start;
    }
};

TEST_F(AdsRewardTest, FormatsAlternateAndEachCloseReloadsItsFormat) {
    StartUp();
    Receiver* receiver = NewReceiver();
    // The third round returns to the first format, which shows that its reload after round one
    // really supplied a new ad.
    const char* formats[] = {"rewarded", "rewardedInterstitial", "rewarded"};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ads->ShowBothRADs(RewardFor(receiver));
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_TRUE(appOpen->AdShowing);
        WatchToTheEnd(formats[round]);
        EXPECT_EQ(receiver->calls, round + 1);
        EXPECT_FALSE(appOpen->AdShowing);  // the resume after the ad cleared it
        // The tolerance of two and a half frames is about 0.042 s.
        EXPECT_NEAR(SecondsUntilPanelHides(), 1.0f, 2.5f / 60.0f);
        // Gives the reload that began at the close time to finish.
        world.RunFor(0.6f);
    }
    // One load at the start plus one for each close: the rewarded format closes twice, giving 3,
    // and the interstitial format once, giving 2.
    EXPECT_EQ(Count("QZ>> Loading rewarded ad."), 3);
    EXPECT_EQ(Count("QZ>> Loading rewarded interstitial ad."), 2);
    EXPECT_EQ(Count("QZ>> Showing rewarded ad."), 2);
    EXPECT_EQ(Count("QZ>> Rewarded ad granted a reward: 10 coins"), 2);
    EXPECT_EQ(Count("QZ>> Rewarded interstitial ad rewarded : 10"), 1);
    EXPECT_EQ(Count("QZ>> Destroying rewarded ad."), 2);
    EXPECT_TRUE(ads->IsRewardedAdReady());
    EXPECT_TRUE(ads->IsRewardedInterstitialAdReady());
    EXPECT_FALSE(AdsManager::notifyReward());
}

// Runs the same case with the reward delivered on either side of the close.
class AdsRewardTimingTest : public AdsRewardTest,
                            public ::testing::WithParamInterface<RewardTiming> {};

TEST_P(AdsRewardTimingTest, TheRewardRunsOnceWhetherItComesBeforeOrAfterTheClose) {
    script.adNetwork.rewarded.reward = GetParam();
    StartUp();
    Receiver* receiver = NewReceiver();
    ads->ShowBothRADs(RewardFor(receiver));
    WatchToTheEnd("rewarded");
    // Leaves time for a reward that follows the close, and for a wrong second call to appear.
    world.RunFor(3.0f);
    EXPECT_EQ(receiver->calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Timing, AdsRewardTimingTest,
                         ::testing::Values(RewardTiming::BeforeClose, RewardTiming::AfterClose));

TEST_F(AdsRewardTest, AFailedShowKeepsTheCallbackUntilTheNextRequestReplacesIt) {
    script.adNetwork.rewarded.show = ShowOutcome::FailsToOpen;
    StartUp();
    Receiver* first = NewReceiver("First");
    Receiver* second = NewReceiver("Second");
    ads->ShowBothRADs(RewardFor(first));
    world.RunFor(0.2f);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "QZ>> Rewarded ad failed to open full screen content with error : "
                             "Code: 0, Message: The ad could not be shown."));
    EXPECT_EQ(first->calls, 0);
    // Nothing was paid, so the callback of the first request is still stored.
    EXPECT_TRUE(AdsManager::notifyReward());
    // 0.2 s have already been run, so the panel goes about 1.1 s after the request.
    EXPECT_NEAR(SecondsUntilPanelHides(), 0.9f, 2.5f / 60.0f);
    EXPECT_EQ(Count("QZ>> Loading rewarded ad."), 1);  // no reload after a failure to open
    EXPECT_NE(ads->_RAD, nullptr);

    ads->ShowBothRADs(RewardFor(second));
    // The failed show still counted as a turn, so the second request gets the other format
    // although the rewarded ad is still held.
    WatchToTheEnd("rewardedInterstitial");
    world.RunFor(1.0f);
    // The later ad pays only its own requester; the callback it replaced is lost.
    EXPECT_EQ(first->calls, 0);
    EXPECT_EQ(second->calls, 1);
}

TEST_F(AdsRewardTest, AnAdClosedBeforeItsRewardPaysNothingAndReloadsAtOnce) {
    StartUp();
    Receiver* receiver = NewReceiver();
    ads->ShowBothRADs(RewardFor(receiver));
    ASSERT_TRUE(RunUntilOnScreen("rewarded"));
    // Long enough for the ad to be up, but too short for its reward.
    world.RunFor(0.5f);
    services().CloseFullScreenContent();
    EXPECT_EQ(Count("QZ>> Rewarded ad full screen content closed."), 1);
    // Checked before any frame has run: the reload starts inside the close itself.
    EXPECT_EQ(Count("QZ>> Loading rewarded ad."), 2);
    world.RunFor(3.0f);
    EXPECT_EQ(receiver->calls, 0);
    EXPECT_TRUE(AdsManager::notifyReward());  // pending until the next request
}

TEST_F(AdsRewardTest, ARequestBeforeTheStartDoesNothingAndItsCallbackNeverRuns) {
    // Builds the service without waiting for its start. The start completes during the 3 s run
    // further down.
    Make();
    Receiver* early = NewReceiver("Early");
    ads->ShowBothRADs(RewardFor(early));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(ads->a, 0);
    // The callback was not stored, so no later ad can pay it.
    EXPECT_FALSE(AdsManager::notifyReward());
    world.RunFor(3.0f);
    Receiver* later = NewReceiver("Later");
    ads->ShowBothRADs(RewardFor(later));
    // The refused request took no turn, since the first accepted one still gets the rewarded
    // format.
    WatchToTheEnd("rewarded");
    world.RunFor(1.0f);
    EXPECT_EQ(early->calls, 0);
    EXPECT_EQ(later->calls, 1);
}

TEST_F(AdsRewardTest, RemovedAdsAndRemoteSwitchesOffLeaveRewardedAdsAlone) {
    // Both the flag and the remote switches are in place before the start, so the rewarded loads
    // made by the start are tested against them too.
    AdPurchaseStatus::SetAdsStatus(1);
    script.remoteConfig.values = {{kAdsKey, false}, {kLeftKey, false}, {kRightKey, false}};
    StartUp();
    Receiver* receiver = NewReceiver();
    ads->ShowBothRADs(RewardFor(receiver));
    WatchToTheEnd("rewarded");
    world.RunFor(0.6f);
    ads->ShowBothRADs(RewardFor(receiver));
    WatchToTheEnd("rewardedInterstitial");
    EXPECT_EQ(receiver->calls, 2);
}

// The parameter is the state with which the fallback network reports the end of its ad.
class AdsFallbackRewardTest : public AdsRewardTest,
                              public ::testing::WithParamInterface<ShowCompletionState> {};

TEST_P(AdsFallbackRewardTest, TheFallbackPlacementPaysInEveryCompletionState) {
    // A failed load leaves the rewarded format empty, which sends the request to the fallback
    // network.
    script.adNetwork.rewarded.fill = {LoadOutcome::Error};
    script.fallback.placement.completion = GetParam();
    StartUp();
    ASSERT_EQ(ads->_RAD, nullptr);
    Receiver* receiver = NewReceiver();
    // Cleared beforehand so that the check after the request shows what this path does to it.
    appOpen->AdShowing = false;
    ads->ShowBothRADs(RewardFor(receiver));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(appOpen->AdShowing);  // not set on the fallback path
    ASSERT_TRUE(RunUntilOnScreen("fallback"));
    EXPECT_EQ(services().fullScreenContent()->unit, "rewardedVideo");
    while (receiver->calls == 0 && OnScreen() == "fallback") world.Frame();
    // The loop above can also stop because the ad left the screen. One more frame lets a callback
    // that follows the ad arrive, and would expose a second one.
    world.Frame();
    // Skipped and Unknown pay exactly like Completed on this network.
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(
        Count(std::string("OnVideoAdShowComplete: [") + ToString(GetParam()) + "]: rewardedVideo"),
        1);
    EXPECT_TRUE(timer->isRunning);
    world.RunFor(0.6f);
    // One load from the start and one after the completion.
    EXPECT_EQ(Count("Load Success: rewardedVideo"), 2);
}

INSTANTIATE_TEST_SUITE_P(States, AdsFallbackRewardTest,
                         ::testing::Values(ShowCompletionState::Completed,
                                           ShowCompletionState::Skipped,
                                           ShowCompletionState::Unknown),
                         [](const auto& info) { return std::string(ToString(info.param)); });

TEST_F(AdsRewardTest, NothingLoadedAnywhereIsAShowFailureWithoutReward) {
    script.adNetwork.rewarded.fill = {LoadOutcome::Error};
    script.fallback.placement.fill = {false};
    StartUp();
    Receiver* receiver = NewReceiver();
    ads->ShowBothRADs(RewardFor(receiver));
    // The fallback reports the missing placement on a later frame, not inside the call.
    world.Frame();
    EXPECT_EQ(Count("OnVideoAdShowFailure: [NotReady]: Placement rewardedVideo is not ready."), 1);
    // The panel came up with the request, so a request that finds no ad has to start the same
    // one-second timer or the panel would stay up.
    EXPECT_NEAR(SecondsUntilPanelHides(), 1.0f, 2.5f / 60.0f);
    EXPECT_EQ(receiver->calls, 0);
}

TEST_F(AdsRewardTest, TheLoadingPanelHidesOneSecondAfterTheCloseAtTimeScaleZero) {
    StartUp();
    // The panel timer has to run on unscaled time, otherwise a game paused behind the ad would
    // keep the panel for good.
    Time::SetTimeScale(0.0f);
    ads->ShowBothRADs(RewardFor(NewReceiver()));
    WatchToTheEnd("rewarded");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_NEAR(SecondsUntilPanelHides(), 1.0f, 2.5f / 60.0f);
}

TEST_F(AdsRewardTest, ARewardForAnEndedSceneIsSkipped) {
    SceneManager::AddScene(1, "Gameplay",
                           [] { GameObject::Create("Offer")->AddComponent<Receiver>(); });
    SceneManager::AddScene(2, "Menus", [] {});
    StartUp();
    SceneManager::LoadScene(1);
    world.Frame();
    // The offer was created by the scene loader, so it has to be looked up. It must not be used
    // after scene 2 loads, which destroys it.
    Receiver* offer = Object::FindObjectOfType<Receiver>();
    ASSERT_NE(offer, nullptr);
    ads->ShowBothRADs(RewardFor(offer));
    ASSERT_TRUE(RunUntilOnScreen("rewarded"));
    SceneManager::LoadScene(2);  // the offer's scene ends while the ad is up
    ASSERT_TRUE(RunUntilScreenFree());
    // The ad still grants its reward; only the call to the destroyed owner is left out.
    EXPECT_EQ(Count("QZ>> Rewarded ad granted a reward: 10 coins"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "AdsManager: the reward callback: its owner is gone; skipped"));
    // Skipping uses up the callback as well, so it does not wait for a later ad.
    EXPECT_FALSE(AdsManager::notifyReward());
}

/// A reward that asks for the next rewarded video from inside itself.
class Rechainer : public Receiver {
  public:
    engine::Ref<AdsManager> service;
    engine::Ref<Receiver> next;
    // Makes the new request while the service is still running this callback. The service has to
    // let go of the old callback before the call, or it would clear the new one afterwards.
    void CallAndAskAgain() {
        Call();
        service->ShowBothRADs(AdsManager::RewardAfterAd(next.get(), &Receiver::Call));
    }
};

TEST_F(AdsRewardTest, ARequestMadeByARewardKeepsItsOwnCallback) {
    // With the reward after the close, the screen is already free when the callback asks for the
    // next ad.
    script.adNetwork.rewarded.reward = RewardTiming::AfterClose;
    StartUp();
    auto* first = GameObject::Create("First")->AddComponent<Rechainer>();
    Receiver* second = NewReceiver("Second");
    first->service = ads;
    first->next = second;
    ads->ShowBothRADs(AdsManager::RewardAfterAd(first, &Rechainer::CallAndAskAgain));
    WatchToTheEnd("rewarded");
    // The nested request takes the next turn, hence the other format.
    WatchToTheEnd("rewardedInterstitial");
    world.RunFor(0.5f);
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 1);
}

TEST_F(AdsRewardTest, ShowWithoutACallbackDropsThePendingOne) {
    script.adNetwork.rewarded.show = ShowOutcome::FailsToOpen;
    StartUp();
    Receiver* receiver = NewReceiver();
    // The show fails, which leaves this callback pending.
    ads->ShowRAD(RewardFor(receiver));
    world.RunFor(0.3f);
    ASSERT_TRUE(AdsManager::notifyReward());
    // Shows the other format with no callback. If the old one were left in place, this ad's reward
    // would pay a request it does not belong to.
    ads->showIRAD();
    EXPECT_FALSE(AdsManager::notifyReward());
    WatchToTheEnd("rewardedInterstitial");
    EXPECT_EQ(receiver->calls, 0);
}

// `interstitialFormat` chooses which format's load fails and `line` is the log text expected for
// it. The rewarded lines carry the "QZ>> " prefix and the rewarded interstitial ones do not.
struct LoadFailureCase {
    const char* name;
    bool interstitialFormat;
    LoadOutcome outcome;
    const char* line;
};

class AdsRewardLoadTest : public AdsRewardTest,
                          public ::testing::WithParamInterface<LoadFailureCase> {};

TEST_P(AdsRewardLoadTest, LoadFailuresAreErrorLinesAndLeaveTheFormatEmpty) {
    const LoadFailureCase& c = GetParam();
    (c.interstitialFormat ? script.adNetwork.rewardedInterstitial : script.adNetwork.rewarded)
        .fill = {c.outcome};
    // The start makes the failing load, so the outcome has to be scripted by now.
    StartUp({.logging = false});
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.line));
    EXPECT_EQ(c.interstitialFormat ? ads->_RIAD == nullptr : ads->_RAD == nullptr, true);
    // With the rewarded lines off no "QZ>> " info line is written; errors always are.
    for (const auto& line : log.Lines()) {
        if (line.level != LogLevel::Info) continue;
        // Searching backwards from position 0 can match only at the start of the line, so a result
        // of 0 means the line begins with the prefix.
        EXPECT_NE(line.text.rfind("QZ>> ", 0), 0u) << line.text;
    }
}

// An ad that arrives together with an error counts as a failed load and is reported like an error
// alone. A result with neither has its own line, since it has no code or message to print.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsRewardLoadTest,
    ::testing::Values(
        LoadFailureCase{"RewardedError", false, LoadOutcome::Error,
                        "QZ>> Rewarded ad failed to load an ad with error : Code: 3, Message: No "
                        "fill."},
        LoadFailureCase{"RewardedBoth", false, LoadOutcome::Both,
                        "QZ>> Rewarded ad failed to load an ad with error : Code: 3, Message: No "
                        "fill."},
        LoadFailureCase{"RewardedNeither", false, LoadOutcome::Neither,
                        "QZ>> Unexpected error: Rewarded load event fired with null ad and null "
                        "error."},
        LoadFailureCase{"InterstitialError", true, LoadOutcome::Error,
                        "Rewarded interstitial ad failed to load an ad with error : Code: 3, "
                        "Message: No fill."},
        LoadFailureCase{"InterstitialNeither", true, LoadOutcome::Neither,
                        "Unexpected error: Rewarded interstitial load event fired with null ad "
                        "and null error."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
