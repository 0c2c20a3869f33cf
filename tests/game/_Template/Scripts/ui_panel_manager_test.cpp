/*
 * Checks the navigator that switches the menu panels and starts the offers for coins, ad removal
 * and modes. Opening a panel shows it, hides the one before and records both numbers; steps that
 * may show an interstitial finish only after it has run. The history is tested as a table of
 * steps, and the ad conditions as a matrix of service, removal flag and network. Offers travel
 * through the popup, whose text, reward key and watch button are read back.
 */
#include <string>
#include <vector>

#include "AdsData/AdPurchaseStatus.h"
#include "MenuWorldTest.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"

using namespace engine;

namespace {

class NavigatorTest : public menu_test::MenuWorldTest {
  protected:
    void SetUp() override {
        MenuWorldTest::SetUp();
        MakeNavigator();
        MakePopup();
        world.Frame();
    }
};

// The current panel is already 1 although nothing is visible; a panel appears only once it is
// opened.
TEST_F(NavigatorTest, EveryPanelStartsHiddenTheMainPanelToo) {
    EXPECT_TRUE(ShownPanels().empty());
    EXPECT_EQ(navigator->currentPanel, 1);
    EXPECT_EQ(navigator->previousPanel, 0);
}

/// One navigation step and what the menus show after it.
struct Step {
    char op;  ///< 'o' open n, 'b' back, 'e' exit panel, 'n' no exit, 's' settings, 'c' close them
    int n;
    // Numbers of the visible panels; the settings panel can stand beside another one.
    std::vector<int> shown;
    int current;
    int previous;
};
struct HistoryCase {
    const char* name;
    std::vector<Step> steps;
};

// Adds the table parameter to the ordinary fixture, so the tests without a table can keep using
// NavigatorTest.
class NavigatorHistoryTest : public NavigatorTest,
                             public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(NavigatorHistoryTest, StepsFollowTheTable) {
    int index = 0;
    for (const Step& step : GetParam().steps) {
        // Adds the step's index to a failure message, since a case runs several steps through the
        // same checks.
        SCOPED_TRACE(index++);
        switch (step.op) {
            case 'o':
                navigator->OpenUiNextPanel(step.n);
                break;
            case 'b':
                navigator->BackFunctionWithAd();
                break;
            case 'e':
                navigator->OpenExitPanel();
                break;
            case 'n':
                navigator->NoExit();
                break;
            case 's':
                navigator->OpenSettingPanel();
                break;
            case 'c':
                navigator->CloseSettingPanel();
                break;
        }
        EXPECT_EQ(ShownPanels(), step.shown);
        EXPECT_EQ(navigator->currentPanel, step.current);
        EXPECT_EQ(navigator->previousPanel, step.previous);
    }
}

// Opening makes the old current panel the previous one, so reopening panel 1 gives 1 and 1. A back
// step lands on the previous panel and sets previous one lower, but not below 0: from 3 it goes to
// 2 with previous 1, then 1 with 0, then 0 with 0, where it stays. Settings shows panel 5 on top
// without changing either number, and a refused panel number changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, NavigatorHistoryTest,
    ::testing::Values(
        HistoryCase{"ReopeningTheCurrentPanel", {{'o', 1, {1}, 1, 1}}},
        HistoryCase{"BackFromTheGarageToTheExitPanelAndNoFurther",
                    {{'o', 1, {1}, 1, 1},
                     {'o', 2, {2}, 2, 1},
                     {'o', 3, {3}, 3, 2},
                     {'b', 0, {2}, 2, 1},
                     {'b', 0, {1}, 1, 0},
                     {'b', 0, {0}, 0, 0},
                     {'b', 0, {0}, 0, 0}}},
        HistoryCase{"ExitConfirmationReturnsToTheMainPanel",
                    {{'o', 1, {1}, 1, 1}, {'e', 0, {0}, 0, 1}, {'n', 0, {1}, 1, 0}}},
        HistoryCase{"SettingsOverlayLeavesTheHistory",
                    {{'o', 2, {2}, 2, 1}, {'s', 0, {2, 5}, 2, 1}, {'c', 0, {2}, 2, 1}}},
        HistoryCase{"UnknownPanelsAreRefused",
                    {{'o', 2, {2}, 2, 1}, {'o', 7, {2}, 2, 1}, {'o', -1, {2}, 2, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigatorTest, UnknownPanelsWriteAnErrorLine) {
    navigator->OpenUiNextPanel(7);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "UiPanelManager: there is no panel 7 to open; the menus stay on panel 1"));
}

TEST_F(NavigatorTest, TheLoadingPanelLoadsTheGameplaySceneTwoSecondsLater) {
    bool loaded = false;
    SceneManager::AddScene(2, "Gameplay", [&] { loaded = true; });
    navigator->OpenUiNextPanel(6);
    EXPECT_EQ(ShownPanels(), std::vector<int>{6});
    // 1.9 seconds and then 0.2 more bracket the two-second delay: not loaded at 1.9, loaded by
    // 2.1.
    world.RunFor(1.9f);
    EXPECT_FALSE(loaded);
    world.RunFor(0.2f);
    EXPECT_TRUE(loaded);
}

TEST_F(NavigatorTest, CoinCounterFollowsEveryChangeOfTheCoins) {
    EXPECT_EQ(navigator->coinsUiText->text(), "0");
    navigator->AddCoins(250);
    EXPECT_EQ(navigator->coinsUiText->text(), "250");
    navigator->RemoveCoins(50);
    EXPECT_EQ(profile->Coins(), 200);
    // Set on the profile, not through the navigator, so the counter must be following the profile
    // itself.
    profile->SetCoins(999);
    EXPECT_EQ(navigator->coinsUiText->text(), "999");
}

TEST_F(NavigatorTest, RemoveAdsOfferCountsDownToTheRemoval) {
    navigator->noOfAdsToRemoveAds = 3;
    navigator->ShowAdToRemoveAds();
    EXPECT_EQ(Message(), "Watch 3 Video ADs To Remove ADs.");
    EXPECT_EQ(popup->rewardItem, "RemoveAds");
    EXPECT_TRUE(WatchButtonShown());
    navigator->AfterRemoveAdsRewarded_Ad();
    EXPECT_EQ(Message(), "Remaining 2 Video ADs To Remove ADs.");
    navigator->AfterRemoveAdsRewarded_Ad();
    // After two of three videos ads are still on; nothing is granted in part.
    EXPECT_TRUE(AdPurchaseStatus::isAdsAvailable());
    navigator->AfterRemoveAdsRewarded_Ad();
    EXPECT_EQ(Message(), "Congratulations! You Have Removed All ADs.");
    EXPECT_EQ(Preferences::GetInt("RemoveAds", 0), 1);
    navigator->ShowAdToRemoveAds();
    EXPECT_EQ(Message(), "Ops! You Have Already Removeed All ADs.");
}

// This fixture creates no ads service, so the offer is refused before a reward key is set, and the
// watch button stays hidden.
TEST_F(NavigatorTest, FreeCoinsOfferNeedsTheAdsServiceAndANetwork) {
    navigator->ShowRewardForCoins();
    EXPECT_EQ(Message(), "Sorry! SomeThing Wrong or Internet Problem. \n Try Later");
    EXPECT_EQ(popup->rewardItem, "");
    EXPECT_FALSE(WatchButtonShown());
}

TEST_F(NavigatorTest, SelectModeStoresTheModeShowsOnlyItsHighlightAndOpensTheGarage) {
    for (int mode = 0; mode < 3; ++mode)
        navigator->modeSelectedEffect.emplace_back(
            GameObject::Create("Mode" + std::to_string(mode))->AddComponent<Image>());
    MakeGarage();
    world.Frame();
    // Lights the highlight of the stored mode, here 0, which gives SelectMode(1) something to
    // switch off.
    navigator->ModeSelection();
    EXPECT_TRUE(navigator->modeSelectedEffect[0]->gameObject()->activeSelf());
    navigator->SelectMode(1);
    EXPECT_EQ(profile->SelectedMode(), 1);
    EXPECT_FALSE(navigator->modeSelectedEffect[0]->gameObject()->activeSelf());
    EXPECT_TRUE(navigator->modeSelectedEffect[1]->gameObject()->activeSelf());
    EXPECT_FALSE(navigator->modeSelectedEffect[2]->gameObject()->activeSelf());
    EXPECT_EQ(navigator->currentPanel, 3);
}

TEST_F(NavigatorTest, AStoredModeWithoutHighlightLightsTheFirstWithAnErrorLine) {
    navigator->modeSelectedEffect.emplace_back(GameObject::Create("Mode0")->AddComponent<Image>());
    // Hidden first, so that finding it active proves the fallback from index 5 to 0.
    navigator->modeSelectedEffect[0]->gameObject()->SetActive(false);
    profile->SetSelectedMode(5);
    navigator->ModeSelection();
    EXPECT_TRUE(navigator->modeSelectedEffect[0]->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "UiPanelManager.modeSelectedEffect: index 5 is outside the 1 entries; 0 is used"));
}

TEST_F(NavigatorTest, RateUsOpensTheStorePageOfThisApplication) {
    std::string opened;
    // The handler catches the address instead of opening it, and writes to a local variable by
    // reference; it is therefore removed again before the test ends.
    Application::SetUrlHandler([&](const std::string& url) { opened = url; });
    const std::string identifier = Application::identifier();
    // The space checks the escaping: it must arrive as %20. The identifier is global, so the old
    // one is restored below.
    Application::SetIdentifier("com.example.bus game");
    navigator->storePageAddress = "https://apps.example.com/details?id=";
    navigator->RateUs();
    Application::SetIdentifier(identifier);
    Application::SetUrlHandler({});
    EXPECT_EQ(opened, "https://apps.example.com/details?id=com.example.bus%20game");
}

/// Ads service present × ads removed × network reachable.
struct GateCase {
    bool service;
    bool removed;
    bool reachable;
    // True for just one of the eight combinations: service present, ads not removed, network
    // reachable.
    bool interstitial() const { return service && !removed && reachable; }
};

class NavigatorAdGateTest : public menu_test::MenuWorldTest,
                            public ::testing::WithParamInterface<GateCase> {
  protected:
    void SetUp() override {
        MenuWorldTest::SetUp();
        const GateCase& c = GetParam();
        // Ads service, removal flag and network are settled before the navigator is made and the
        // first frame runs.
        if (c.service) MakeAds();
        AdPurchaseStatus::SetAdsStatus(c.removed ? 1 : 0);
        Application::SetInternetReachability(
            c.reachable ? NetworkReachability::ReachableViaCarrierDataNetwork
                        : NetworkReachability::NotReachable);
        MakeNavigator();
        MakePopup();
        MakeGarage();
        world.Frame();
        navigator->OpenUiNextPanel(1);
        // Opening 1 and then 2 gives the back step and the mode selection a real panel to start
        // from.
        navigator->OpenUiNextPanel(2);
    }
};

TEST_P(NavigatorAdGateTest, BackStepsWaitForTheInterstitialOnlyWhenAdsMayBeShown) {
    navigator->OpenUiNextPanel(3);
    navigator->BackFunctionWithAd();
    // With an interstitial the menus stay on 3 until it is over; otherwise the step happens at
    // once. After 4.2 seconds both roads have reached 2.
    EXPECT_EQ(navigator->currentPanel, GetParam().interstitial() ? 3 : 2);
    world.RunFor(4.2f);
    EXPECT_EQ(navigator->currentPanel, 2);
    EXPECT_EQ(ShownPanels(), std::vector<int>{2});
}

TEST_P(NavigatorAdGateTest, ModeSelectionSendsItsEventAndReachesTheGarage) {
    navigator->SelectMode(0);
    // Same waiting rule as for the back step, but going forward from 2 to 3.
    EXPECT_EQ(navigator->currentPanel, GetParam().interstitial() ? 2 : 3);
    world.RunFor(4.2f);
    EXPECT_EQ(navigator->currentPanel, 3);
    const auto events = Analytics::loggedEvents();
    // Analytics comes up with the ads service.
    EXPECT_EQ(std::count(events.begin(), events.end(), "0_Mode_Selected"),
              GetParam().service ? 1 : 0);
}

TEST_P(NavigatorAdGateTest, FreeCoinsOfferIgnoresTheAdsRemovedFlag) {
    navigator->ShowRewardForCoins();
    // Unlike interstitial(), this leaves out the removal flag: a player without ads may still
    // choose a video for coins.
    const bool offered = GetParam().service && GetParam().reachable;
    EXPECT_EQ(Message(), offered ? "Watch Video To Get 100 Coins. THANKS!"
                                 : "Sorry! SomeThing Wrong or Internet Problem. \n Try Later");
    EXPECT_EQ(WatchButtonShown(), offered);
}

// All 2 x 2 x 2 combinations, written out.
INSTANTIATE_TEST_SUITE_P(
    Matrix, NavigatorAdGateTest,
    ::testing::Values(GateCase{false, false, false}, GateCase{false, false, true},
                      GateCase{false, true, false}, GateCase{false, true, true},
                      GateCase{true, false, false}, GateCase{true, false, true},
                      GateCase{true, true, false}, GateCase{true, true, true}),
    [](const auto& info) {
        // Builds names such as "ServiceAdsOnline"; googletest needs them unique and without
        // spaces.
        const GateCase& c = info.param;
        return std::string(c.service ? "Service" : "NoService") + (c.removed ? "Removed" : "Ads") +
               (c.reachable ? "Online" : "Offline");
    });

class NavigatorWithAdsTest : public NavigatorTest {
  protected:
    void SetUp() override {
        // Calls the base of NavigatorTest directly: the ads service has to come before the
        // navigator here, and NavigatorTest::SetUp() would already have made a navigator.
        menu_test::MenuWorldTest::SetUp();
        MakeAds();
        MakeNavigator();
        MakePopup();
        world.Frame();
    }
};

TEST_F(NavigatorWithAdsTest, ABackStepWhoseNavigatorIsGoneIsDropped) {
    navigator->OpenUiNextPanel(2);
    navigator->BackFunctionWithAd();
    // Destroyed while the back step still waits for the interstitial. The follow-up must notice
    // that its owner is gone and skip with a warning, not an error.
    Object::Destroy(navigator->gameObject());
    world.RunFor(5.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "LoadingAds: the interstitial follow-up: its owner is gone; skipped"));
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
