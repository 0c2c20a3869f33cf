/*
 * Drives the ads service through start-up, remote switches, test and live identifiers and scene
 * changes in a simulated engine, then checks the log lines and the public state left behind. A
 * test first edits `script`, which decides what the simulated services answer, and then calls
 * StartUp, or Make when it has to act before start-up is finished. Results arrive as simulated
 * frames pass, so a test runs the world forward before it checks something that comes later. Many
 * checks count exact log lines, because a step that wrongly runs twice often leaves the same final
 * state as one that ran once.
 */
#include <map>
#include <string>
#include <vector>

#include "AdsData/AdPurchaseStatus.h"
#include "AdsTest.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/AppOpenAd.h"
#include "engine/services/BannerView.h"
#include "engine/services/FallbackAds.h"
#include "engine/services/InterstitialAd.h"

using namespace engine;
using ads_test::AdsTest;
using ads_test::Build;

namespace {

// One row of the start-up table: what the dependency check and the fetch answer, and the state
// expected once start-up has settled. The rows are filled by position, so the field order here
// must match every row below. Swapping two of the bools still compiles and silently changes what a
// row means.
struct StartCase {
    const char* name;
    DependencyStatus dependency;
    FetchOutcome fetch;
    // The values a fetch would deliver; a key left out has no remote value. They reach the
    // switches only after a successful fetch. The failing rows therefore set them all to false, so
    // that a switch still true afterwards proves they were not applied.
    std::map<std::string, bool> fetched;
    std::vector<std::string> lines;  ///< each written once
    bool ads, left, right;           ///< the switches in force afterwards
    // Follows the dependency check alone: true in every row with Available dependencies, even
    // where the fetch fails or is canceled.
    bool analytics;
};

class AdsStartUpTest : public AdsTest, public ::testing::WithParamInterface<StartCase> {};

// Takes one row through the whole of start-up. Whatever the dependency check and the fetch answer,
// the ads must still be started, and started once; only the switches and the log lines differ
// between rows.
TEST_P(AdsStartUpTest, SettlesTheSwitchesAndStartsTheAdsOnce) {
    const StartCase& c = GetParam();
    script.analytics.dependency = c.dependency;
    script.remoteConfig.fetch = c.fetch;
    script.remoteConfig.values = c.fetched;
    StartUp();

    // The count must be exactly 1, so a callback that ran twice fails here with a 2 instead of
    // passing as "found".
    for (const std::string& line : c.lines) EXPECT_EQ(Count(line), 1) << line;
    EXPECT_EQ(ads->dependencyStatus, c.dependency);
    EXPECT_EQ(ads->AdsController, c.ads);
    EXPECT_EQ(ads->LeftBannerController, c.left);
    EXPECT_EQ(ads->RightBannerController, c.right);
    EXPECT_EQ(AdsManager::isAnalyticsReady(), c.analytics);
    // InitAds ran exactly once, and with it the first loads of the one ready adapter.
    EXPECT_EQ(Count("Adapter: SimulatedNetwork is initialized."), 1);
    EXPECT_EQ(Count("QZ>> Loading rewarded ad."), 1);
    EXPECT_TRUE(ads->isAdsManagerInitialized);
    // Ten more seconds change nothing: no path calls InitAds a second time.
    world.RunFor(10.0f);
    EXPECT_EQ(Count("Adapter: SimulatedNetwork is initialized."), 1);
}

// These values equal the switches' state when nothing is fetched, so the switches alone cannot
// tell an applied fetch from an ignored one. The FetchAllTrue row relies on its four log lines for
// that.
const std::map<std::string, bool> kAllOn = {
    {"ads_on", true}, {"left_on", true}, {"right_on", true}};
// The telling map: with Success all three switches end false, while with Pending, Throttled,
// Error, Failure or Canceled, or without dependencies, they end true.
const std::map<std::string, bool> kAllOff = {
    {"ads_on", false}, {"left_on", false}, {"right_on", false}};

// A pending fetch also writes the "completed" line, so that line does not prove that values were
// applied; the switches do. FetchWithoutValues differs from a failed fetch: the switches are read
// and the absent banner keys overwrite theirs, giving true, false, false, whereas a failure leaves
// true, true, true.
INSTANTIATE_TEST_SUITE_P(
    Matrix, AdsStartUpTest,
    ::testing::Values(
        StartCase{"DependenciesMissing",
                  DependencyStatus::UnavailableMissing,
                  FetchOutcome::Success,
                  kAllOff,
                  {},
                  true,
                  true,
                  true,
                  false},
        StartCase{"DependenciesNeedUpdate",
                  DependencyStatus::UnavailableUpdateRequired,
                  FetchOutcome::Success,
                  kAllOff,
                  {},
                  true,
                  true,
                  true,
                  false},
        StartCase{"FetchAllTrue",
                  DependencyStatus::Available,
                  FetchOutcome::Success,
                  kAllOn,
                  {"RemoteConfig configured and ready!", "Fetching data...",
                   "Fetch completed successfully!",
                   "Remote data loaded and ready (last fetch time 2024-05-01 12:00:00)."},
                  true,
                  true,
                  true,
                  true},
        StartCase{"FetchAllFalse",
                  DependencyStatus::Available,
                  FetchOutcome::Success,
                  kAllOff,
                  {"Fetch completed successfully!"},
                  false,
                  false,
                  false,
                  true},
        // Only the all-ads key has a default; banner keys without a value read false.
        StartCase{"FetchWithoutValues",
                  DependencyStatus::Available,
                  FetchOutcome::Success,
                  {},
                  {"Fetch completed successfully!"},
                  true,
                  false,
                  false,
                  true},
        StartCase{"FetchPending",
                  DependencyStatus::Available,
                  FetchOutcome::Pending,
                  kAllOff,
                  {"Fetch completed successfully!", "Latest Fetch call still pending."},
                  true,
                  true,
                  true,
                  true},
        StartCase{"FetchThrottled",
                  DependencyStatus::Available,
                  FetchOutcome::Throttled,
                  kAllOff,
                  {"Fetch encountered an error.", "Fetch throttled until 2024-05-01 13:00:00"},
                  true,
                  true,
                  true,
                  true},
        StartCase{"FetchError",
                  DependencyStatus::Available,
                  FetchOutcome::Error,
                  kAllOff,
                  {"Fetch encountered an error.", "Fetch failed for unknown reason"},
                  true,
                  true,
                  true,
                  true},
        StartCase{"FetchFailedOtherwise",
                  DependencyStatus::Available,
                  FetchOutcome::Failure,
                  kAllOff,
                  {"Fetch encountered an error."},
                  true,
                  true,
                  true,
                  true},
        StartCase{"FetchCanceled",
                  DependencyStatus::Available,
                  FetchOutcome::Canceled,
                  kAllOff,
                  {"Fetch canceled.", "Latest Fetch call still pending."},
                  true,
                  true,
                  true,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed dependency check goes past the fetch straight to the ads. The table cannot express
// this, because each line listed there must appear once, and here both lines must appear zero
// times.
TEST_F(AdsTest, MissingDependenciesSkipTheRemoteConfiguration) {
    script.analytics.dependency = DependencyStatus::UnavailableOther;
    StartUp();
    EXPECT_EQ(Count("Fetching data..."), 0);
    EXPECT_EQ(Count("RemoteConfig configured and ready!"), 0);
}

// The Error row of the table cannot tell "kept" from "reset to true", since its switches begin as
// true. Here the left switch is false before the fetch fails and must still be false afterwards.
TEST_F(AdsTest, FailedFetchKeepsTheBannerSwitchesAtTheirValues) {
    script.remoteConfig.fetch = FetchOutcome::Error;
    // Make leaves start-up unfinished, so the switch can be changed before the fetch ends. The
    // three seconds run afterwards let start-up complete.
    Make();
    ads->LeftBannerController = false;  // as a scene might author it
    world.RunFor(3.0f);
    EXPECT_TRUE(ads->AdsController);
    EXPECT_FALSE(ads->LeftBannerController);
    EXPECT_TRUE(ads->RightBannerController);
}

// Two of the three adapters are ready, so each of the five load lines is counted twice. The
// adapter that is not ready adds only its own line and does not stop the one after it.
TEST_F(AdsTest, EachReadyAdapterRequestsTheFirstLoadsAgain) {
    script.adNetwork.adapters = {{"First", true, ""}, {"Second", false, ""}, {"Third", true, ""}};
    StartUp();
    EXPECT_EQ(Count("Adapter: First is initialized."), 1);
    EXPECT_EQ(Count("Adapter: Second not ready."), 1);
    EXPECT_EQ(Count("Adapter: Third is initialized."), 1);
    for (const char* line :
         {"QZ>> Loading rewarded ad.", "QZ>> Loading rewarded interstitial ad.",
          "Loading the interstitial ad.", "Loading the app open ad.", "Loading banner ad."})
        EXPECT_EQ(Count(line), 2) << line;
    // The medium rectangle's view is made once; its second load reuses it.
    EXPECT_EQ(Count("Creating banner view"), 1);
    // Repeated loads must still end with a usable ad of each format, not only with the right
    // number of log lines.
    ASSERT_NE(ads->_interstitialAd, nullptr);
    ASSERT_NE(ads->_RAD, nullptr);
    ASSERT_NE(ads->_RIAD, nullptr);
    EXPECT_NE(appOpen->appOpenAd, nullptr);
}

// With no ready adapter the service stays unstarted and the first loads never run. Requests made
// afterwards are refused: no loading panel opens, no banner view is made and no interstitial load
// is logged.
TEST_F(AdsTest, WithoutAReadyAdapterTheServiceNeverStarts) {
    script.adNetwork.adapters = {{"Only", false, ""}};
    StartUp();
    EXPECT_EQ(Count("Adapter: Only not ready."), 1);
    EXPECT_FALSE(ads->isAdsManagerInitialized);
    EXPECT_EQ(Count("QZ>> Loading rewarded ad."), 0);
    EXPECT_EQ(ads->_BannerMediumView, nullptr);

    auto* receiver = NewReceiver();
    ads->ShowBothRADs(AdsManager::RewardAfterAd(receiver, &ads_test::Receiver::Call));
    ads->LoadAd_BannerLeft();
    ads->LoadInterstitialAd();
    // A second of frames gives a wrongly accepted request time to act, so the checks below mean
    // "refused" and not merely "not yet".
    world.RunFor(1.0f);
    EXPECT_EQ(ads->a, 0);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(ads->_BannerLeftView, nullptr);
    EXPECT_EQ(Count("Loading the interstitial ad."), 0);

    // The direct interstitial does not test the start: the fallback placement serves it.
    ads->ShowInterstitialAd();
    ASSERT_TRUE(RunUntilOnScreen("fallback"));
    // This is the value the identifier records hold as VIDEO_PLACEMENT, so the fallback serves its
    // plain video and not the rewarded placement.
    EXPECT_EQ(services().fullScreenContent()->unit, "video");
}

// Early events are not queued: neither of the first two appears later, once analytics is ready.
// Equal names are not merged either, so sending "level_complete" twice records it twice.
TEST_F(AdsTest, AnalyticsEventsBeforeTheDefaultsAreDroppedAndLaterOnesSent) {
    Make();
    AdsManager::Log_Analytics_Event("early");
    // One frame puts the second event inside start-up, so both the time before the first frame and
    // the wait for readiness are covered.
    world.Frame();
    AdsManager::Log_Analytics_Event("still_early");
    EXPECT_FALSE(AdsManager::isAnalyticsReady());
    world.RunFor(3.0f);
    ASSERT_TRUE(AdsManager::isAnalyticsReady());
    AdsManager::Log_Analytics_Event("level_complete");
    AdsManager::Log_Analytics_Event("level_complete");
    EXPECT_EQ(Analytics::loggedEvents(),
              (std::vector<std::string>{"level_complete", "level_complete"}));
}

// The readiness is asked for through a static method, yet it must not outlive its world. Building
// a second World makes it false again, and notifyReward reports false too; otherwise one run's
// state would leak into the next.
TEST_F(AdsTest, AnalyticsReadinessBelongsToOneRun) {
    StartUp();
    ASSERT_TRUE(AdsManager::isAnalyticsReady());
    World next;
    EXPECT_FALSE(AdsManager::isAnalyticsReady());
    EXPECT_FALSE(AdsManager::notifyReward());
}

// With testAds set, the logging option has no effect: it is false here and the log stays on. The
// test identifiers must reach every network, so the fallback's test mode and the units of the
// loaded ads are checked as well as the record.
TEST_F(AdsTest, TestFlagUsesTheTestRecordEverywhereAndLeavesTheLogAlone) {
    StartUp({.testAds = true, .logging = false});
    EXPECT_TRUE(Debug::logEnabled());
    // ADS_IDS is the record in force; the units of the loaded ads below show that it was chosen
    // before the first loads.
    EXPECT_EQ(ads->ADS_IDS.IAD_ID, ads->ADS_TEST_IDS.IAD_ID);
    EXPECT_TRUE(FallbackAds::testMode());
    ASSERT_NE(ads->_interstitialAd, nullptr);
    EXPECT_EQ(ads->_interstitialAd->adUnitId(), "busgame-test/interstitial");
    EXPECT_EQ(ads->_BannerMediumView->adUnitId(), "busgame-test/medium-rectangle");
    ASSERT_NE(appOpen->appOpenAd, nullptr);
    EXPECT_EQ(appOpen->appOpenAd->adUnitId(), "busgame-test/app-open");
}

class AdsLiveBuildTest : public AdsTest, public ::testing::WithParamInterface<bool> {};

// Runs once with logging on and once with it off. In a live build this option alone decides the
// state of the log.
TEST_P(AdsLiveBuildTest, UsesTheLiveRecordAndTheLogFollowsLoggingEnabled) {
    const bool logging = GetParam();
    // The log starts in the opposite state, so Make has to set it in both runs: with logging true
    // it begins off and must be switched on. Starting from the wanted state would prove nothing.
    Debug::SetLogEnabled(!logging);
    Make({.testAds = false, .logging = logging});
    EXPECT_EQ(Debug::logEnabled(), logging);
    world.RunFor(3.0f);
    EXPECT_EQ(Debug::logEnabled(), logging);
    EXPECT_FALSE(FallbackAds::testMode());
    ASSERT_NE(ads->_interstitialAd, nullptr);
    EXPECT_EQ(ads->_interstitialAd->adUnitId(), "busgame-live/interstitial");
    ASSERT_NE(appOpen->appOpenAd, nullptr);
    EXPECT_EQ(appOpen->appOpenAd->adUnitId(), "busgame-live/app-open");
}

INSTANTIATE_TEST_SUITE_P(LoggingEnabled, AdsLiveBuildTest, ::testing::Bool());

// The time scale is restored within the frame of the load, while the panel follows about a second
// later: still up after 0.9 s, gone after 1.1 s.
TEST_F(AdsTest, SceneChangeRestoresTimeScaleAndHidesTheLoadingPanelASecondLater) {
    SceneManager::AddScene(1, "Next", [] { GameObject::Create("Ground"); });
    StartUp();
    panel->SetActive(true);
    // Stands for a scene left while paused. If the zero were carried over, everything in the next
    // scene that counts scaled time would stand still.
    Time::SetTimeScale(0.0f);
    SceneManager::LoadScene(1);
    world.Frame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    ASSERT_TRUE(ads->alive());  // the service survives the load
    world.RunFor(0.9f);
    EXPECT_TRUE(panel->activeSelf());
    world.RunFor(0.2f);
    EXPECT_FALSE(panel->activeSelf());
}

// Each absent collaborator costs only its own step and one error line; the steps after it still
// run.
TEST_F(AdsTest, MissingCollaboratorsAreErrorLinesAndTheRestGoesOn) {
    StartUp({.appOpen = false, .timer = false, .overlay = false});
    EXPECT_EQ(Count("AdsManager: no AppOpenAdController; the app-open ad is not loaded"), 1);
    EXPECT_NE(ads->_RAD, nullptr);  // the loads after the missing controller still ran
    EXPECT_NE(ads->_RIAD, nullptr);

    // The interstitial is shown even though AdShowing cannot be set. The absent timer is noticed
    // only after the ad has closed, which is why the test plays the ad to its end before counting
    // that line.
    ads->ShowInterstitialAd();
    EXPECT_EQ(Count("AdsManager: no AppOpenAdController; AdShowing is not set"), 1);
    ASSERT_TRUE(RunUntilOnScreen("interstitial"));
    ASSERT_TRUE(RunUntilScreenFree());
    EXPECT_EQ(Count("AdsManager: no CustomTimer; the loading panel is not hidden"), 1);

    auto* receiver = NewReceiver();
    // With no overlay to wait for, the follow-up runs inside this call, so the receiver has been
    // called once before any further frame runs.
    ads->ShowInt(AdsManager::FuncAfterInterstitial(receiver, &ads_test::Receiver::Call), false);
    EXPECT_EQ(Count("AdsManager: no pre-interstitial overlay (LoadingAds on loading); the "
                    "follow-up runs at once"),
              1);
    EXPECT_EQ(receiver->calls, 1);
}

TEST_F(AdsTest, SubscribingToNoAdIsAnErrorLine) {
    StartUp();
    struct Case {
        // Lambdas without captures convert to plain function pointers, so one table can hold calls
        // on two different classes. Each entry receives both objects and uses the one it needs.
        void (*subscribe)(AdsManager&, AppOpenAdController&);
        const char* line;
    };
    const Case cases[] = {
        {[](AdsManager& s, AppOpenAdController&) { s.RegisterEventHandlers(nullptr); },
         "AdsManager::RegisterEventHandlers: no interstitial; nothing subscribed"},
        {[](AdsManager& s, AppOpenAdController&) { s.RADEventHandlers(nullptr); },
         "AdsManager::RADEventHandlers: no rewarded ad; nothing subscribed"},
        {[](AdsManager& s, AppOpenAdController&) { s.RIADEventHandlers(nullptr); },
         "AdsManager::RIADEventHandlers: no rewarded interstitial; nothing subscribed"},
        {[](AdsManager&, AppOpenAdController& c) { c.RegisterEventHandlers(nullptr); },
         "AppOpenAdController::RegisterEventHandlers: no app-open ad; nothing subscribed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        c.subscribe(*ads, *appOpen);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.line));
    }
}

// The service is destroyed after one frame, before any adapter has been initialized. Callbacks
// that arrive later must notice that it is gone, so no adapter line and no error line may appear.
TEST_F(AdsTest, AServiceDestroyedDuringStartUpIsNotCalledBack) {
    Make();
    world.Frame();
    Object::Destroy(ads->gameObject());
    world.RunFor(3.0f);
    EXPECT_EQ(Count("Adapter: SimulatedNetwork is initialized."), 0);
    EXPECT_EQ(log.Errors(), 0);
}

// The purchase flag is set before StartUp because the first loads consult it. The service itself
// still starts; only the banner, interstitial and app-open loads are left out.
TEST_F(AdsTest, RemovedAdsAtStartLoadOnlyTheRewardedFormats) {
    AdPurchaseStatus::SetAdsStatus(1);
    StartUp();
    EXPECT_TRUE(ads->isAdsManagerInitialized);
    EXPECT_EQ(ads->_BannerMediumView, nullptr);
    EXPECT_EQ(ads->_interstitialAd, nullptr);
    EXPECT_EQ(appOpen->appOpenAd, nullptr);
    EXPECT_NE(ads->_RAD, nullptr);
    EXPECT_NE(ads->_RIAD, nullptr);
}

TEST_F(AdsTest, AutoFetchReportsUpdatesWithoutChangingTheSwitches) {
    // Two events are scripted: an update naming two keys, then a failure of the stream. The three
    // seconds run after EnableAutoFetch cover both.
    script.remoteConfig.updates = {{1.0f, {{kAdsKey, false}, {kLeftKey, false}}, std::nullopt},
                                   {2.0f, {}, std::string("stream closed")}};
    StartUp();
    ads->EnableAutoFetch();
    world.RunFor(3.0f);
    EXPECT_EQ(Count("Enabling auto-fetch:"), 1);
    EXPECT_EQ(Count("Auto-fetch has received a new config. Updated keys: ads_on, left_on"), 1);
    // One of the two lines comes from start-up's own fetch, the other from activating the update.
    EXPECT_EQ(Count("Remote data loaded and ready (last fetch time 2024-05-01 12:00:00)."), 2);
    EXPECT_EQ(Count("Error occurred while listening: stream closed"), 1);
    EXPECT_TRUE(ads->AdsController);
    EXPECT_TRUE(ads->LeftBannerController);
    EXPECT_FALSE(RemoteConfig::GetValue(kAdsKey).booleanValue());  // activated, not read again
}

}  // namespace
