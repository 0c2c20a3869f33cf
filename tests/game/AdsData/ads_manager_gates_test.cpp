/*
 * Puts the ads service through combinations of the ads-removed flag, the finished start and three
 * switches, and checks which banner, interstitial, app open and rewarded requests get through. The
 * cases write the gate state directly, issue a request and then run the simulated world for a
 * fraction of a second, because loads and shows finish after the call returns. What a gate blocks
 * depends on when it is closed: before a load it stops the view from existing, after the load it
 * can only stop the show. Log counts grow for the whole test, so the loops compare them before and
 * after a call.
 */
#include <string>
#include <vector>

#include "AdsData/AdPurchaseStatus.h"
#include "AdsTest.h"
#include "engine/services/AppOpenAd.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"

using namespace engine;

namespace {

// One combination of the five conditions. `allowed()` joins the two that banner loads and shows
// and interstitial loads share; interstitial shows, app open ads and rewarded requests each test a
// different subset, so their cases spell out their own condition.
struct Gates {
    bool removed, initialised, ads, left, right;

    bool allowed() const { return !removed && initialised; }
    // Feeds SCOPED_TRACE, so a failure inside a loop names the combination that caused it.
    std::string ToString() const {
        return std::string("removed=") + (removed ? "1" : "0") +
               " initialised=" + (initialised ? "1" : "0") + " ads=" + (ads ? "1" : "0") +
               " left=" + (left ? "1" : "0") + " right=" + (right ? "1" : "0");
    }
};

// Bits 0 to 4 fill the members in declaration order, so reordering the members of `Gates` would
// silently change the meaning of each bit. For example bits = 11 is 1 + 2 + 8 and gives removed,
// initialised and left true, ads and right false.
std::vector<Gates> EveryGate() {
    std::vector<Gates> out;
    for (int bits = 0; bits < 32; ++bits)
        out.push_back(
            {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0});
    return out;
}

/// The service with no ready adapter, so nothing loads by itself; each case sets the gates by
/// hand: the ads-removed flag, the start and the three switches.
class AdsGateTest : public ads_test::AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Set before StartUp so that the service starts against this adapter list.
        script.adNetwork.adapters = {{"Idle", false, ""}};
        StartUp();
    }
    // Changes only the conditions. Views and ads that are already held stay as they are, which
    // lets a case load with open gates and close them afterwards.
    void Apply(const Gates& g) {
        AdPurchaseStatus::SetAdsStatus(g.removed ? 1 : 0);
        ads->isAdsManagerInitialized = g.initialised;
        ads->AdsController = g.ads;
        ads->LeftBannerController = g.left;
        ads->RightBannerController = g.right;
    }
    void OpenEveryGate() { Apply({false, true, true, true, true}); }
    // Removes the views left by the previous round of a loop. It also leaves every gate open, and
    // the show case relies on that when it loads right after this call.
    void FreshBanners() {
        OpenEveryGate();
        ads->DestroyBannerLeftView();
        ads->DestroyBannerRightView();
        ads->DestroyBannerMediumView();
    }
    void LoadEveryBanner() {
        ads->LoadAd_BannerLeft();
        ads->LoadAd_BannerRight();
        ads->LoadAd_BannerMedium();
        // Loads complete some time after the request; visibility is only meaningful once this wait
        // is over.
        world.RunFor(0.6f);
    }
    /// Ends what is on screen and waits for the fallback's placements to load again.
    void CloseAndSettle() {
        services().CloseFullScreenContent();
        world.RunFor(0.7f);
    }
    // A missing view counts as not visible, so the same check serves a blocked load and a hidden
    // banner.
    static bool Visible(const std::shared_ptr<BannerView>& view) { return view && view->visible(); }
};

TEST_F(AdsGateTest, BannerLoadsFollowTheirGates) {
    for (const Gates& g : EveryGate()) {
        SCOPED_TRACE(g.ToString());
        FreshBanners();
        // The gates close before the loads, so a blocked banner never gets a view at all.
        Apply(g);
        LoadEveryBanner();
        EXPECT_EQ(ads->_BannerLeftView != nullptr, g.allowed() && g.left);
        EXPECT_EQ(ads->_BannerRightView != nullptr, g.allowed() && g.right);
        EXPECT_EQ(ads->_BannerMediumView != nullptr, g.allowed() && g.ads);
        // Small banners show where their ad arrives; the medium rectangle loads hidden.
        EXPECT_EQ(Visible(ads->_BannerLeftView), g.allowed() && g.left);
        EXPECT_EQ(Visible(ads->_BannerRightView), g.allowed() && g.right);
        EXPECT_FALSE(Visible(ads->_BannerMediumView));
    }
}

TEST_F(AdsGateTest, BannerShowsFollowTheirGatesAndHidesNeedOnlyTheView) {
    for (const Gates& g : EveryGate()) {
        SCOPED_TRACE(g.ToString());
        FreshBanners();
        LoadEveryBanner();
        // Here the gates close after the loads. The views therefore exist in all 32 rounds, and a
        // banner that stays hidden below was held back by the show and not by a missing view.
        Apply(g);
        // Hiding has to work with any gate closed, otherwise a banner could not be taken down once
        // ads are removed.
        ads->HidAd_BannerLeftView();
        ads->HidAd_BannerRightView();
        ads->HidAd_BannerMediumView();
        EXPECT_FALSE(Visible(ads->_BannerLeftView));
        EXPECT_FALSE(Visible(ads->_BannerRightView));
        EXPECT_FALSE(Visible(ads->_BannerMediumView));
        ads->ShowAd_BannerLeftView();
        ads->ShowAd_BannerRightView();
        ads->ShowAd_BannerMediumView();
        EXPECT_EQ(Visible(ads->_BannerLeftView), g.allowed() && g.left);
        EXPECT_EQ(Visible(ads->_BannerRightView), g.allowed() && g.right);
        EXPECT_EQ(Visible(ads->_BannerMediumView), g.allowed() && g.ads);
    }
}

TEST_F(AdsGateTest, BannersKeepTheirSizesAndCorners) {
    OpenEveryGate();
    LoadEveryBanner();
    ads->ShowAd_BannerMediumView();
    // Fatal, because the lines below dereference all three views.
    ASSERT_TRUE(ads->_BannerLeftView && ads->_BannerRightView && ads->_BannerMediumView);
    EXPECT_EQ(ads->_BannerLeftView->size(), AdSize::Banner());
    EXPECT_EQ(ads->_BannerLeftView->position(), AdPosition::TopLeft);
    EXPECT_EQ(ads->_BannerLeftView->adUnitId(), ads->ADS_IDS.SmallBannerLeft_IDs);
    EXPECT_EQ(ads->_BannerRightView->size(), AdSize::Banner());
    EXPECT_EQ(ads->_BannerRightView->position(), AdPosition::TopRight);
    EXPECT_EQ(ads->_BannerRightView->adUnitId(), ads->ADS_IDS.SmallBannerRight_IDs);
    EXPECT_EQ(ads->_BannerMediumView->size(), AdSize::MediumRectangle());
    EXPECT_EQ(ads->_BannerMediumView->position(), AdPosition::BottomLeft);
    EXPECT_EQ(ads->_BannerMediumView->adUnitId(), ads->ADS_IDS.MediumBanner_IDs);
}

TEST_F(AdsGateTest, ASecondLoadReusesTheView) {
    OpenEveryGate();
    LoadEveryBanner();
    const BannerView* left = ads->_BannerLeftView.get();
    ads->LoadAd_BannerLeft();
    world.RunFor(0.6f);
    EXPECT_EQ(ads->_BannerLeftView.get(), left);
    // One line for each of the three banners and none for the repeated load. The count backs up
    // the pointer comparison, since a new object could land at the old address.
    EXPECT_EQ(Count("Creating banner view"), 3);
}

TEST_F(AdsGateTest, ASmallBannerStaysUpWhenAdsAreRemovedDuringTheRun) {
    OpenEveryGate();
    LoadEveryBanner();
    // The flag goes up while the left banner is on screen. The load and the show that follow are
    // both turned away, and being turned away must not hide the existing view.
    AdPurchaseStatus::SetAdsStatus(1);
    ads->LoadAd_BannerLeft();
    ads->ShowAd_BannerLeftView();
    world.RunFor(1.0f);
    EXPECT_TRUE(Visible(ads->_BannerLeftView));
}

TEST_F(AdsGateTest, InterstitialLoadFollowsItsGates) {
    for (const Gates& g : EveryGate()) {
        if (g.left || g.right) continue;  // the banner switches play no part
        SCOPED_TRACE(g.ToString());
        // A ready interstitial suppresses a new load, so a leftover from the previous round would
        // make an open gate look closed.
        ads->_interstitialAd.reset();
        Apply(g);
        const int before = Count("Loading the interstitial ad.");
        ads->LoadInterstitialAd();
        world.RunFor(0.6f);
        const bool loads = g.allowed() && g.ads;
        EXPECT_EQ(Count("Loading the interstitial ad.") - before, loads ? 1 : 0);
        EXPECT_EQ(ads->_interstitialAd != nullptr, loads);
    }
}

TEST_F(AdsGateTest, AReadyInterstitialIsKeptAndAShownOneReplaced) {
    OpenEveryGate();
    ads->LoadInterstitialAd();
    world.RunFor(0.6f);
    ASSERT_NE(ads->_interstitialAd, nullptr);
    // Copied out now because the ad object is destroyed when the close replaces it.
    const std::string first = ads->_interstitialAd->GetResponseInfo().responseId;
    // Still ready, so this request writes no second loading line.
    ads->LoadInterstitialAd();
    EXPECT_EQ(Count("Loading the interstitial ad."), 1);
    ads->ShowInterstitialAd();
    ASSERT_TRUE(RunUntilOnScreen("interstitial"));
    ASSERT_TRUE(RunUntilScreenFree());
    world.RunFor(0.6f);
    // The close reloads at once: the shown ad was destroyed and a new one is held.
    EXPECT_EQ(Count("Interstitial ad full screen content closed."), 1);
    EXPECT_EQ(Count("Loading the interstitial ad."), 2);
    ASSERT_NE(ads->_interstitialAd, nullptr);
    EXPECT_NE(ads->_interstitialAd->GetResponseInfo().responseId, first);
    EXPECT_TRUE(ads->_interstitialAd->CanShowAd());
}

TEST_F(AdsGateTest, InterstitialShowFollowsItsGatesOnBothNetworks) {
    // Two passes over eight combinations. With an interstitial held the ad network shows it; with
    // none held the same call goes to the fallback network.
    for (bool held : {false, true}) {
        for (const Gates& g : EveryGate()) {
            if (g.left || g.right) continue;
            SCOPED_TRACE(g.ToString() + (held ? " held" : " fallback"));
            // The load below needs open gates; the combination under test is applied only once the
            // ad is held.
            OpenEveryGate();
            ads->_interstitialAd.reset();
            if (held) {
                ads->LoadInterstitialAd();
                world.RunFor(0.6f);
                ASSERT_NE(ads->_interstitialAd, nullptr);
            }
            Apply(g);
            // Cleared so that the value checked after the show comes from this call. It is set at
            // once, while the ad itself needs the 0.2 s below to come up.
            appOpen->AdShowing = false;
            ads->ShowInterstitialAd();
            // The start is not tested: only the flag and the all-ads switch.
            const bool shows = !g.removed && g.ads;
            EXPECT_EQ(appOpen->AdShowing, shows);
            world.RunFor(0.2f);
            EXPECT_EQ(OnScreen(), shows ? (held ? "interstitial" : "fallback") : "");
            if (shows && !held) {
                EXPECT_EQ(services().fullScreenContent()->unit, "video");
            }
            // The fallback show uses up its placement, so the next round needs it loaded again.
            CloseAndSettle();
        }
    }
}

TEST_F(AdsGateTest, AppOpenAdsTestOnlyTheAdsRemovedFlag) {
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed);
        // The flag is down here, so the first load succeeds and the removed pass also has an ad in
        // hand. An empty screen later then proves that the show tests the flag itself.
        Apply({false, false, false, false, false});  // neither the start nor a switch counts
        appOpen->_adUnitId = ads->ADS_IDS.APPOPEN_ID;
        appOpen->LoadAppOpenAd();
        world.RunFor(0.6f);
        ASSERT_NE(appOpen->appOpenAd, nullptr);
        AdPurchaseStatus::SetAdsStatus(removed ? 1 : 0);
        const int loads = Count("Loading the app open ad.");
        // Unlike the interstitial, a held app open ad does not suppress another load: with the
        // flag down this adds one loading line.
        appOpen->LoadAppOpenAd();
        EXPECT_EQ(Count("Loading the app open ad.") - loads, removed ? 0 : 1);
        world.RunFor(0.6f);
        appOpen->ShowAppOpenAd();
        world.RunFor(0.2f);
        EXPECT_EQ(OnScreen(), removed ? "" : "appOpen");
        CloseAndSettle();
        // Keeps the removed pass from leaving the flag set behind it.
        AdPurchaseStatus::SetAdsStatus(0);
    }
}

TEST_F(AdsGateTest, RewardedRequestsTestOnlyTheStart) {
    for (const Gates& g : EveryGate()) {
        SCOPED_TRACE(g.ToString());
        Apply(g);
        const int before = ads->a;
        ads->ShowBothRADs(AdsManager::RewardAfterAd());
        world.RunFor(0.2f);
        // Only whether something opened is checked, since successive requests do not bring up the
        // same format.
        EXPECT_EQ(OnScreen().empty(), !g.initialised);
        EXPECT_EQ(ads->a != before, g.initialised);
        CloseAndSettle();
    }
}

TEST_F(AdsGateTest, TheUncalledMediumLoadMarksTheServiceStartedInEveryCase) {
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed);
        FreshBanners();
        // With `removed` false the start is the only closed gate, so the missing view below can be
        // blamed on it alone.
        Apply({removed, false, true, true, true});
        ads->BannerMediumLoadAd();
        EXPECT_TRUE(ads->isAdsManagerInitialized);
        // Its load tests the start before the flag is set, so this first call loads nothing.
        EXPECT_EQ(ads->_BannerMediumView, nullptr);
    }
}

}  // namespace
