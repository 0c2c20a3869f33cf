/*
 * Checks when a return to the game shows an app-open ad and when it must not. Pausing and
 * unpausing the application stands for leaving and returning, and AdShowing carries the state from
 * one resume to the next. A resume that finds the flag clear sets it and shows an ad if a usable
 * one is loaded; a resume that finds it set clears it and shows nothing. Closing a full-screen
 * network ad is itself a resume, and this alternation keeps it from bringing up another ad.
 */
#include <string>

#include "AdsData/AdPurchaseStatus.h"
#include "AdsTest.h"
#include "engine/platform/Application.h"
#include "engine/services/AppOpenAd.h"
#include "engine/services/BannerView.h"

using namespace engine;

namespace {

class AdsAppOpenTest : public ads_test::AdsTest {
  protected:
    /// The service started, both small banners up and the medium rectangle shown.
    void StartWithBanners() {
        StartUp();
        ads->LoadAd_BannerLeft();
        ads->LoadAd_BannerRight();
        // The two small banners need some frames to load; without this wait they would not yet be
        // visible when a test begins.
        world.RunFor(0.6f);
        ads->ShowAd_BannerMediumView();
    }
    /// The player leaves the game and comes back.
    void LeaveAndReturn() {
        // The frame in between lets the pause take effect on its own. The resume is handled inside
        // the second SetPaused call, so callers can check the flag and the log at once.
        Application::SetPaused(true);
        world.Frame();
        Application::SetPaused(false);
    }
    // Counts log lines since the log was last cleared, so it tells how many shows were started,
    // not whether an ad is up now.
    int Shown() const { return Count("Showing app open ad."); }
    // Also false for a view that was never made, so "not visible" proves hiding only where the
    // view was seen visible before.
    static bool Visible(const std::shared_ptr<BannerView>& view) { return view && view->visible(); }
};

// Follows one ad from the resume to its replacement. Closing it brings back the two small banners
// but not the medium rectangle.
TEST_F(AdsAppOpenTest, AResumeShowsAFreshAdWithTheBannersHidden) {
    StartWithBanners();
    ASSERT_TRUE(Visible(ads->_BannerLeftView) && Visible(ads->_BannerRightView) &&
                Visible(ads->_BannerMediumView));
    ASSERT_TRUE(appOpen->IsAdAvailable());
    LeaveAndReturn();
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(appOpen->AdShowing);
    EXPECT_FALSE(Visible(ads->_BannerLeftView));
    EXPECT_FALSE(Visible(ads->_BannerRightView));
    EXPECT_FALSE(Visible(ads->_BannerMediumView));
    ASSERT_TRUE(RunUntilOnScreen("appOpen"));
    EXPECT_EQ(services().fullScreenContent()->unit, ads->ADS_IDS.APPOPEN_ID);
    ASSERT_TRUE(RunUntilScreenFree());
    // Its own close is one more resume: it clears the flag and shows nothing.
    EXPECT_FALSE(appOpen->AdShowing);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Count("App open ad full screen content closed."), 1);
    EXPECT_TRUE(Visible(ads->_BannerLeftView));
    EXPECT_TRUE(Visible(ads->_BannerRightView));
    EXPECT_FALSE(Visible(ads->_BannerMediumView));
    // The first load belongs to start-up and the second to the close; the wait that follows lets
    // the second one finish.
    EXPECT_EQ(Count("Loading the app open ad."), 2);
    world.RunFor(0.6f);
    EXPECT_TRUE(appOpen->IsAdAvailable());
}

// Showing either format sets AdShowing before the ad is up. The resume caused by its close then
// only clears the flag; without that, an app-open ad would follow directly on the game's own ad.
TEST_F(AdsAppOpenTest, TheResumeAfterTheGamesOwnFirstNetworkAdPasses) {
    for (const char* format : {"interstitial", "rewarded"}) {
        SCOPED_TRACE(format);
        StartUp();
        if (std::string(format) == "interstitial") {
            ads->ShowInterstitialAd();
        } else {
            ads->ShowBothRADs(AdsManager::RewardAfterAd());
        }
        EXPECT_TRUE(appOpen->AdShowing);
        ASSERT_TRUE(RunUntilOnScreen(format));
        ASSERT_TRUE(RunUntilScreenFree());
        EXPECT_FALSE(appOpen->AdShowing);
        EXPECT_EQ(Shown(), 0);
        LeaveAndReturn();  // the next real return shows the app-open ad
        EXPECT_EQ(Shown(), 1);
        ASSERT_TRUE(RunUntilOnScreen("appOpen"));
        ASSERT_TRUE(RunUntilScreenFree());
        // The second format starts its own service, so the first one's objects and log must go, or
        // the counts would include the earlier round.
        Object::DestroyImmediate(ads->gameObject());
        Object::DestroyImmediate(appOpen->gameObject());
        log.sink().Clear();
    }
}

// With no rewarded fill the fallback serves the reward, and this path leaves AdShowing false. The
// resume after it therefore counts as a real return.
TEST_F(AdsAppOpenTest, TheResumeAfterAFallbackRewardShowsTheAppOpenAd) {
    script.adNetwork.rewarded.fill = {LoadOutcome::Error};
    StartUp();
    ads->ShowBothRADs(AdsManager::RewardAfterAd());
    EXPECT_FALSE(appOpen->AdShowing);
    ASSERT_TRUE(RunUntilOnScreen("fallback"));
    ASSERT_TRUE(RunUntilOnScreen("appOpen", 4.0f));
    EXPECT_EQ(Shown(), 1);
}

// A resume without an ad still sets the flag, so the next one only clears it. After two resumes
// the flag is clear again, and the third can show the ad loaded in the meantime.
TEST_F(AdsAppOpenTest, WithoutAnAdEveryOtherResumeConsidersIt) {
    script.adNetwork.appOpen.fill = {LoadOutcome::Error};
    StartUp();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "app open ad failed to load an ad with error : Code: 3, Message: "
                             "No fill."));
    LeaveAndReturn();
    EXPECT_TRUE(appOpen->AdShowing);
    LeaveAndReturn();
    EXPECT_FALSE(appOpen->AdShowing);
    script.adNetwork.appOpen.fill = {LoadOutcome::Ad};
    // The services are already running, so the edited script has to be handed to them before the
    // next load is requested.
    services().SetScript(script);
    appOpen->LoadAppOpenAd();
    world.RunFor(0.6f);
    LeaveAndReturn();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Count("App open ad is not ready yet."), 0);
}

struct AgeCase {
    const char* name;
    double hours;  ///< since the load
    bool shown;
};

class AdsAppOpenAgeTest : public AdsAppOpenTest, public ::testing::WithParamInterface<AgeCase> {};

// The limit is exclusive: 3.999 hours is 14396.4 s and still shown, while 4.0 hours is 14400 s and
// refused.
TEST_P(AdsAppOpenAgeTest, OnlyAnAdYoungerThanFourHoursIsShown) {
    StartUp();
    // The ad was loaded during StartUp, so it is slightly older than the hours given here; 3.999
    // leaves 3.6 s for that.
    Clock::AdvanceForTests(GetParam().hours * 3600.0);
    LeaveAndReturn();
    EXPECT_EQ(Shown(), GetParam().shown ? 1 : 0);
    EXPECT_TRUE(appOpen->AdShowing);
    EXPECT_EQ(Count("Loading the app open ad."), 1);  // an expired ad is not replaced
}

INSTANTIATE_TEST_SUITE_P(Ages, AdsAppOpenAgeTest,
                         ::testing::Values(AgeCase{"Fresh", 0.0, true},
                                           AgeCase{"JustUnderFourHours", 3.999, true},
                                           AgeCase{"FourHours", 4.0, false},
                                           AgeCase{"Older", 30.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The purchase flag stops loading and showing but not the alternation, which runs true, false,
// true. A direct show then returns without the error line that a lacking ad would otherwise cause.
TEST_F(AdsAppOpenTest, RemovedAdsLoadAndShowNothingButTheFlagStillAlternates) {
    AdPurchaseStatus::SetAdsStatus(1);
    StartUp();
    EXPECT_EQ(Count("Loading the app open ad."), 0);
    for (bool expected : {true, false, true}) {
        LeaveAndReturn();
        EXPECT_EQ(appOpen->AdShowing, expected);
    }
    appOpen->ShowAppOpenAd();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Count("App open ad is not ready yet."), 0);
}

// Unlike the purchase flag, the remote switch has no hold on this format: AdsController is false
// and a resume still brings up an ad.
TEST_F(AdsAppOpenTest, TheAllAdsSwitchDoesNotStopAppOpenAds) {
    script.remoteConfig.values = {{kAdsKey, false}, {kLeftKey, true}, {kRightKey, true}};
    StartUp();
    ASSERT_FALSE(ads->AdsController);
    LeaveAndReturn();
    EXPECT_TRUE(RunUntilOnScreen("appOpen"));
}

// An ad that cannot open is replaced just as a closed one is, so the count of 2 is start-up's load
// plus this one.
TEST_F(AdsAppOpenTest, AFailureToOpenLoadsAgain) {
    script.adNetwork.appOpen.show = ShowOutcome::FailsToOpen;
    StartUp();
    LeaveAndReturn();
    world.RunFor(0.3f);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "App open ad failed to open full screen content with error : Code: "
                             "0, Message: The ad could not be shown."));
    EXPECT_EQ(Count("Loading the app open ad."), 2);
}

// A direct request reports the lack of an ad as an error, whereas a resume passes over it
// silently.
TEST_F(AdsAppOpenTest, ShowingWithoutAnAdIsAnErrorLine) {
    script.adNetwork.appOpen.fill = {LoadOutcome::Error};
    StartUp();
    ads->ShowAdIfReady();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "App open ad is not ready yet."));
}

// The handler is needed only to hide and restore the banners. Without it each of those steps costs
// an error line, and the ad still runs its course.
TEST_F(AdsAppOpenTest, WithoutItsHandlerTheAdStillShows) {
    StartUp();
    appOpen->handler = nullptr;
    LeaveAndReturn();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "AppOpenAdController: no handler; the banners stay up under the ad"));
    ASSERT_TRUE(RunUntilOnScreen("appOpen"));
    ASSERT_TRUE(RunUntilScreenFree());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "AppOpenAdController: no handler; the banners are not shown again"));
}

}  // namespace
