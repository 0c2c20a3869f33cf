/*
 * Tests interstitial, rewarded, rewarded interstitial and app open ads against a scripted network.
 * ScriptOf picks the part of the script for a format; after Apply a load takes its outcome from
 * there, and its callback gets an ad, an error, both or neither. TraceEvents and ProbePauses write
 * ad events and game pauses into traces, so that their order can be compared. A typical test
 * loads, runs the world past the latency, shows, and runs it again past the duration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ServicesTestSupport.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/services/AppOpenAd.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardedAd.h"
#include "engine/services/RewardedInterstitialAd.h"

namespace {

using engine::AdError;
using engine::AdFormat;
using engine::Application;
using engine::LoadOutcome;
using engine::RewardTiming;
using engine::ShowOutcome;
using services_test::Loaded;
using services_test::LoadFormat;
using services_test::Trace;
using services_test::TraceEvents;

constexpr AdFormat kFullScreenFormats[] = {AdFormat::Interstitial, AdFormat::Rewarded,
                                           AdFormat::RewardedInterstitial, AdFormat::AppOpen};

// Returns a reference, so a change lands in the caller's script, but it takes effect with the next
// Apply. The switch has no default label, which lets compilers warn when a format is added; Banner
// breaks out to the last return so that every path ends with a value.
engine::AdFormatScript& ScriptOf(engine::ServiceScript& s, AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial:
            return s.adNetwork.interstitial;
        case AdFormat::Rewarded:
            return s.adNetwork.rewarded;
        case AdFormat::RewardedInterstitial:
            return s.adNetwork.rewardedInterstitial;
        case AdFormat::AppOpen:
            return s.adNetwork.appOpen;
        case AdFormat::Banner:
            break;
    }
    return s.adNetwork.banner;
}

class FullScreenTest : public services_test::ServicesTest {
  protected:
    /// Loads an interstitial with the current script and runs until it is there.
    std::shared_ptr<engine::InterstitialAd> LoadInterstitial() {
        // The callback writes to this local by reference, so the answer has to arrive before the
        // method returns. The 1 s run covers the load latency, which the fill test places between
        // 0.45 s and 0.55 s. With a script that yields no ad the result is null, so callers assert
        // it.
        std::shared_ptr<engine::InterstitialAd> out;
        engine::InterstitialAd::Load("unit-i", {}, [&out](auto ad, auto) { out = ad; });
        world.RunFor(1.0f);
        return out;
    }
    std::shared_ptr<engine::RewardedAd> LoadRewarded() {
        std::shared_ptr<engine::RewardedAd> out;
        engine::RewardedAd::Load("unit-r", {}, [&out](auto ad, auto) { out = ad; });
        world.RunFor(1.0f);
        return out;
    }
};

TEST_F(FullScreenTest, EveryFormatAnswersEachScriptedFillOnceLaterOnTheMainThread) {
    struct Case {
        LoadOutcome fill;
        bool ad;
        bool error;
    };
    const Case cases[] = {{LoadOutcome::Ad, true, false},
                          {LoadOutcome::Error, false, true},
                          {LoadOutcome::Neither, false, false},
                          {LoadOutcome::Both, true, true}};
    for (AdFormat format : kFullScreenFormats) {
        for (const Case& c : cases) {
            ScriptOf(script, format).fill = {c.fill};
            ScriptOf(script, format).loadError = {AdError::kNoFill, "nothing to show"};
            Apply();
            Loaded loaded;
            Call([&] { LoadFormat(format, "unit", loaded); });
            EXPECT_EQ(loaded.calls, 0) << "answered inside the call";
            // The checks bracket the latency: no answer at 0.45 s, one at 0.55 s, and still just
            // one at 2.55 s.
            world.RunFor(0.45f);
            EXPECT_EQ(loaded.calls, 0) << "answered before its latency";
            world.RunFor(0.1f);
            ASSERT_EQ(loaded.calls, 1);
            EXPECT_EQ(loaded.ad != nullptr, c.ad) << static_cast<int>(format);
            EXPECT_EQ(loaded.error.has_value(), c.error) << static_cast<int>(format);
            if (loaded.ad) {
                EXPECT_TRUE(loaded.ad->CanShowAd());
                EXPECT_EQ(loaded.ad->format(), format);
                EXPECT_EQ(loaded.ad->adUnitId(), "unit");
                EXPECT_EQ(loaded.ad->GetResponseInfo().mediationAdapterClassName,
                          "SimulatedNetwork");
            }
            if (loaded.error) {
                EXPECT_EQ(loaded.error->ToString(), "Code: 3, Message: nothing to show");
            }
            world.RunFor(2.0f);
            EXPECT_EQ(loaded.calls, 1) << "answered twice";
        }
    }
}

TEST_F(FullScreenTest, AFillSequenceIsUsedInOrderAndItsLastEntryRepeats) {
    // Three loads take Error, Ad and then Ad again because the list has run out, which reads
    // "-AA".
    script.adNetwork.interstitial.fill = {LoadOutcome::Error, LoadOutcome::Ad};
    Apply();
    std::string seen;
    for (int i = 0; i < 3; ++i) {
        engine::InterstitialAd::Load("unit", {},
                                     [&seen](auto ad, auto) { seen += ad ? "A" : "-"; });
        world.RunFor(0.6f);
    }
    EXPECT_EQ(seen, "-AA");
    // A new script starts its sequences again.
    Apply();
    engine::InterstitialAd::Load("unit", {}, [&seen](auto ad, auto) { seen += ad ? "A" : "-"; });
    world.RunFor(0.6f);
    EXPECT_EQ(seen, "-AA-");
}

TEST_F(FullScreenTest, AnEmptyAdUnitOrAMissingCallbackIsRefused) {
    Loaded loaded;
    // A refused ad unit still gets its answer through the callback. The second call has no
    // callback to carry a refusal, so it ends in a log line.
    LoadFormat(AdFormat::Rewarded, "", loaded);
    world.RunFor(1.0f);
    ASSERT_EQ(loaded.calls, 1);
    EXPECT_EQ(loaded.ad, nullptr);
    ASSERT_TRUE(loaded.error);
    EXPECT_EQ(loaded.error->code, AdError::kInvalidRequest);

    engine::InterstitialAd::Load("unit", {}, nullptr);
    EXPECT_TRUE(log.Contains("InterstitialAd::Load needs a callback for its result; skipped"));
}

TEST_F(FullScreenTest, AShownAdPausesTheGameRaisesItsEventsAndClosesAfterItsDuration) {
    script.adNetwork.interstitial.duration = 3.0f;
    script.adNetwork.interstitial.click = true;
    script.adNetwork.interstitial.paid = {2500, "EUR"};
    Apply();
    ProbePauses();
    auto ad = LoadInterstitial();
    ASSERT_TRUE(ad);
    TraceEvents(*ad, trace);

    // Show returns before anything is on screen, so the trace is still empty, yet the ad is
    // already spent: CanShowAd is false from here on.
    Call([&] { ad->Show(); });
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(ad->CanShowAd());
    world.RunFor(0.15f);
    EXPECT_EQ(trace, (Trace{"pause", "opened", "impression", "paid 2500 EUR"}));
    EXPECT_TRUE(Application::isPaused());
    ASSERT_NE(services().fullScreenContent(), nullptr);
    EXPECT_EQ(services().fullScreenContent()->format, "interstitial");
    EXPECT_EQ(services().fullScreenContent()->unit, "unit-i");

    // The ad opens within the first 0.15 s and lasts 3 s. At 2.95 s it has been clicked but not
    // closed, at 3.15 s it is gone.
    world.RunFor(2.8f);
    EXPECT_EQ(trace.back(), "clicked");
    world.RunFor(0.2f);
    // The resume comes before closed, so a closed handler runs in a game that is no longer paused.
    EXPECT_EQ(trace, (Trace{"pause", "opened", "impression", "paid 2500 EUR", "clicked", "resume",
                            "closed"}));
    EXPECT_FALSE(Application::isPaused());
    EXPECT_EQ(services().fullScreenContent(), nullptr);
}

TEST_F(FullScreenTest, AnAdShownWhileTheGameIsPausedLeavesItPaused) {
    script.adNetwork.interstitial.duration = 1.0f;
    Apply();
    ProbePauses();
    // The game is paused before the ad takes the screen. An ad that resumed it on closing
    // regardless would add a resume line to the trace and undo the game's own pause.
    Application::SetPaused(true);
    auto ad = LoadInterstitial();
    ASSERT_TRUE(ad);
    Call([&] { ad->Show(); });
    world.RunFor(1.5f);
    EXPECT_EQ(trace, Trace{"pause"}) << "only the game's own pause";
    EXPECT_TRUE(Application::isPaused());
}

TEST_F(FullScreenTest, AnAdThatFailsToOpenNeitherPausesNorHoldsTheScreen) {
    script.adNetwork.appOpen.show = ShowOutcome::FailsToOpen;
    script.adNetwork.appOpen.showError = {AdError::kInternalError, "broken"};
    Apply();
    ProbePauses();
    Loaded loaded;
    LoadFormat(AdFormat::AppOpen, "unit-a", loaded);
    world.RunFor(1.0f);
    ASSERT_TRUE(loaded.ad);
    TraceEvents(*loaded.ad, trace);
    // Show differs between formats, so the common ad type is cast down; the cast holds because the
    // load asked for AppOpen.
    static_cast<engine::AppOpenAd&>(*loaded.ad).Show();
    world.RunFor(0.5f);
    EXPECT_EQ(trace, (Trace{"failed 0"}));
    EXPECT_EQ(services().fullScreenContent(), nullptr);

    // The screen is free again for the next ad.
    auto next = LoadInterstitial();
    ASSERT_TRUE(next);
    TraceEvents(*next, trace);
    next->Show();
    world.RunFor(0.2f);
    EXPECT_EQ(trace.back(), "paid 1000 USD");
}

TEST_F(FullScreenTest, TheRewardArrivesBeforeOrAfterTheCloseOrNeverAsScripted) {
    struct Case {
        RewardTiming timing;
        Trace expected;
    };
    // The closed event follows the resume in each row; the timing moves just the reward, ahead of
    // both or behind both.
    const Case cases[] = {
        {RewardTiming::BeforeClose, {"reward 5 gems", "resume", "closed"}},
        {RewardTiming::AfterClose, {"resume", "closed", "reward 5 gems"}},
        {RewardTiming::Never, {"resume", "closed"}},
    };
    ProbePauses();
    for (const Case& c : cases) {
        for (AdFormat format : {AdFormat::Rewarded, AdFormat::RewardedInterstitial}) {
            ScriptOf(script, format).reward = c.timing;
            ScriptOf(script, format).rewardItem = {5, "gems"};
            Apply();
            Loaded loaded;
            LoadFormat(format, "unit", loaded);
            world.RunFor(1.0f);
            ASSERT_TRUE(loaded.ad);
            trace.clear();
            loaded.ad->onAdFullScreenContentClosed.AddListener(
                [this] { trace.push_back("closed"); });
            auto reward = [this](engine::Reward r) {
                // The cast gives "5" whatever numeric type amount has; to_string on a floating
                // value would add six decimals.
                trace.push_back("reward " + std::to_string(static_cast<int>(r.amount)) + " " +
                                r.type);
            };
            if (format == AdFormat::Rewarded) {
                static_cast<engine::RewardedAd&>(*loaded.ad).Show(reward);
            } else {
                static_cast<engine::RewardedInterstitialAd&>(*loaded.ad).Show(reward);
            }
            world.RunFor(1.0f);
            // One second in, the ad is still on screen and has given no reward, even with
            // BeforeClose. Clearing the pause leaves only the lines around the close for the
            // comparison.
            ASSERT_EQ(trace, Trace{"pause"});
            trace.clear();
            world.RunFor(2.0f);
            EXPECT_EQ(trace, c.expected) << static_cast<int>(c.timing);
        }
    }
}

TEST_F(FullScreenTest, APlayerWhoClosesARewardedAdEarlyGetsNoReward) {
    for (RewardTiming timing : {RewardTiming::BeforeClose, RewardTiming::AfterClose}) {
        script.adNetwork.rewarded.reward = timing;
        Apply();
        auto ad = LoadRewarded();
        ASSERT_TRUE(ad);
        int rewards = 0, closes = 0;
        ad->onAdFullScreenContentClosed.AddListener([&closes] { ++closes; });
        ad->Show([&rewards](engine::Reward) { ++rewards; });
        world.RunFor(0.5f);
        // Closes the ad half a second in, before the reward is earned. The same call at the end of
        // the loop returns false because nothing is on screen any more.
        EXPECT_TRUE(services().CloseFullScreenContent());
        world.RunFor(3.0f);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(rewards, 0);
        EXPECT_FALSE(services().CloseFullScreenContent());
    }
}

TEST_F(FullScreenTest, ARewardEarnedOnScreenArrivesEvenWhenTheClosedHandlerDestroysTheAd) {
    script.adNetwork.rewarded.reward = RewardTiming::AfterClose;
    Apply();
    auto ad = LoadRewarded();
    ASSERT_TRUE(ad);
    // The handler runs between the close and the late reward. Destroy silences the ad's events,
    // but a reward already earned must not be dropped with them.
    ad->onAdFullScreenContentClosed.AddListener([&ad] { ad->Destroy(); });
    int rewards = 0;
    ad->Show([&rewards](engine::Reward) { ++rewards; });
    world.RunFor(3.0f);
    EXPECT_EQ(rewards, 1);
}

TEST_F(FullScreenTest, AnAdShowsOnceAndOnlyOneAdHoldsTheScreen) {
    auto first = LoadInterstitial();
    auto second = LoadInterstitial();
    ASSERT_TRUE(first && second);
    Trace firstTrace, secondTrace;
    TraceEvents(*first, firstTrace);
    TraceEvents(*second, secondTrace);

    // The second ad is refused because the first has claimed the screen, although it has not
    // opened yet. The repeated show of the first is refused because that ad is spent, and this
    // failure arrives ahead of its own opened event.
    first->Show();
    second->Show();
    first->Show();
    world.RunFor(0.2f);
    EXPECT_EQ(secondTrace, (Trace{"failed " + std::to_string(AdError::kAnotherAdShowing)}));
    EXPECT_EQ(firstTrace, (Trace{"failed " + std::to_string(AdError::kAdNotReady), "opened",
                                 "impression", "paid 1000 USD"}));
    world.RunFor(3.0f);
    EXPECT_EQ(firstTrace.back(), "closed");
    // The refused ad never held the screen, so it may still be shown.
    EXPECT_TRUE(second->CanShowAd());
}

TEST_F(FullScreenTest, ADestroyedAdCannotBeShownAndFallsSilent) {
    ProbePauses();
    auto ad = LoadInterstitial();
    ASSERT_TRUE(ad);
    TraceEvents(*ad, trace);
    // Destroyed before the show, so the call is logged and skipped, and no pause or failure event
    // reaches the trace. It stays empty, which is why the second half needs no clear.
    ad->Destroy();
    EXPECT_FALSE(ad->CanShowAd());
    ad->Show();
    world.RunFor(3.0f);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(log.Contains("InterstitialAd::Show on a destroyed ad; skipped"));

    // Destroyed while on screen: the game still resumes, the ad's events stop.
    auto shown = LoadInterstitial();
    ASSERT_TRUE(shown);
    TraceEvents(*shown, trace);
    shown->Show();
    world.RunFor(0.2f);
    shown->Destroy();
    world.RunFor(3.0f);
    // The resume belongs to the game and not to the ad's events, so it survives Destroy; without
    // it the game would stay paused. No closed line follows.
    EXPECT_EQ(trace, (Trace{"pause", "opened", "impression", "paid 1000 USD", "resume"}));
}

TEST_F(FullScreenTest, AdsComeAndGoInRealTimeWhileTheGameIsFrozen) {
    // With a time scale of 0 the scaled game time stands still, so a load or a show timed by it
    // would not finish.
    engine::Time::SetTimeScale(0.0f);
    auto ad = LoadInterstitial();
    ASSERT_TRUE(ad);
    bool closed = false;
    ad->onAdFullScreenContentClosed.AddListener([&closed] { closed = true; });
    ad->Show();
    world.RunFor(2.2f);
    EXPECT_TRUE(closed);
}

}  // namespace
