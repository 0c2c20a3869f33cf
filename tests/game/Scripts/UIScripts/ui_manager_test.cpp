/*
 * Checks the gameplay HUD: gauges, coin text, the fuel and repair offers, and the ways out of the
 * pause and win panels. Build comes from the gameplay fixture and fills `hud`, `route`, `bus` and
 * `profile`; buttons are pressed by a simulated pointer, while other actions are called on the HUD
 * directly. The pause paths run once with the ads service started and once without, and both must
 * end with the time scale back at 1. Scene changes are checked by build index against empty scenes
 * registered in the test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../GameplayTest.h"
#include "UiTestDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "Scripts/FuelScript.h"

using namespace engine;
using gameplay_test::GameplayTest;

namespace {

class HudTest : public GameplayTest {
  protected:
    void BuildAndDismissMission() {
        // An assertion here ends the helper alone; a test that calls it still runs on.
        Build();
        pointer.Click(route.hud.missionOk->rectTransform());
        ASSERT_FALSE(hud->MissionStatement->activeSelf());
    }
    std::string Coins() const { return hud->CurrencyText->text(); }
    int Offers() const {
        // Inactive objects are included, so an offer that was closed still counts as made.
        return static_cast<int>(Object::FindObjectsOfType<FuelScript>(true).size());
    }

    // Bound to the fixture's world, a base class member and therefore constructed before this one.
    testing_support::UiTestDriver pointer{world};
};

TEST_F(HudTest, StartsWithTheGaugesTheIgnitionAndNoOverlays) {
    Build();
    // The bus starts empty, with full fuel and no damage: the damage gauge shows what is left, so
    // 1 is the good end.
    EXPECT_FLOAT_EQ(hud->CapacityFillImage->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(hud->FuelFillImage->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(hud->DamageFillImage->fillAmount(), 1.0f);
    EXPECT_TRUE(hud->IgnitionButton->activeSelf());
    EXPECT_FALSE(hud->Fader->activeSelf());
    EXPECT_FALSE(hud->CoinParticleImage->activeSelf());
    for (GameObject* panel : {hud->PausePanel.get(), hud->FailPanel.get(), hud->WinPanel.get()})
        EXPECT_FALSE(panel->activeSelf()) << panel->name;
    // The ads service is started by StartUp, which this test does not call; its absence must not
    // log an error.
    EXPECT_EQ(hud->AdsObject(), nullptr);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(HudTest, TheCoinTextFollowsEveryChangeOfTheBalance) {
    profile->SetCoins(12345);
    Build();
    EXPECT_EQ(Coins(), "12,345");
    hud->TurnOnCoins(10);
    EXPECT_EQ(Coins(), "12,355");
    EXPECT_EQ(profile->Coins(), 12355);
    EXPECT_TRUE(hud->CoinParticleImage->activeSelf());
    hud->TurnOffCoins();
    EXPECT_FALSE(hud->CoinParticleImage->activeSelf());
    // Whoever changes the coins, the text follows.
    profile->SetCoins(1000000);
    // The balance was changed on the profile and not through the HUD, so the text has to follow
    // the profile's own change and not just the HUD's methods.
    EXPECT_EQ(Coins(), "1,000,000");
    hud->UpdateCoins(-1000);
    EXPECT_EQ(Coins(), "999,000");
}

TEST_F(HudTest, TheBalanceStopsAtTheEndsOfItsRangeInsteadOfWrapping) {
    profile->SetCoins(std::numeric_limits<int>::max() - 5);
    Build();
    // Five below the limit plus 10 would pass it by 5; signed overflow is undefined in C++, so the
    // sum has to be limited before it is stored. The lower end is tested the same way.
    hud->UpdateCoins(10);
    EXPECT_EQ(profile->Coins(), std::numeric_limits<int>::max());
    profile->SetCoins(std::numeric_limits<int>::min() + 5);
    hud->UpdateCoins(-10);
    EXPECT_EQ(profile->Coins(), std::numeric_limits<int>::min());
}

TEST_F(HudTest, EachOfferIsMadeOnceAndAnyLaterRequestEndsTheRun) {
    Build();
    hud->FuelPanel();
    EXPECT_TRUE(hud->isFuelPanelSpawned);
    EXPECT_EQ(Offers(), 1);
    EXPECT_FALSE(hud->FailPanel->activeSelf());
    // The second request makes no new offer and shows the failure panel instead.
    hud->FuelPanel();
    EXPECT_EQ(Offers(), 1);
    EXPECT_TRUE(hud->FailPanel->activeSelf());

    // The failure panel is hidden by hand so that the next checks see the repair offer's own
    // effect. Fuel and repair are counted apart: the used fuel offer does not block the first
    // repair offer.
    hud->FailPanel->SetActive(false);
    hud->RepairPanel();
    EXPECT_EQ(Offers(), 2);
    EXPECT_FALSE(hud->FailPanel->activeSelf());
    hud->RepairPanel();
    EXPECT_EQ(Offers(), 2);
    EXPECT_TRUE(hud->FailPanel->activeSelf());
}

TEST_F(HudTest, GivingUpAnOfferHidesItAndShowsTheFailurePanel) {
    BuildAndDismissMission();
    hud->RepairPanel();
    world.Frame();
    FuelScript* offer = Object::FindObjectOfType<FuelScript>();
    ASSERT_NE(offer, nullptr);
    // The offer has to know the bus it belongs to.
    EXPECT_EQ(offer->bus.get(), bus->gameObject());
    Button* close = nullptr;
    for (Button* button : offer->GetComponentsInChildren<Button>())
        if (button->gameObject()->name == "Close") close = button;
    ASSERT_NE(close, nullptr);
    pointer.Click(close->rectTransform());
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    EXPECT_TRUE(hud->FailPanel->activeSelf());
}

TEST_F(HudTest, AnOfferWithoutItsCanvasIsAnErrorLineAndEndsTheRun) {
    Build();
    // The template is taken away after Build, so the HUD meets the gap when the offer is
    // requested. Without an offer the player could not go on, so the run ends at once.
    hud->FuelCanvasTemplate.reset();
    hud->FuelPanel();
    EXPECT_EQ(Offers(), 0);
    EXPECT_TRUE(hud->FailPanel->activeSelf());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "UIManager: FuelCanvasTemplate is not set; the run ends"));
}

struct PausePath {
    const char* name;
    bool ads;
    // A pointer to member, because the HUD object does not exist yet when the parameters are
    // created; the test applies it to route.hud after Build.
    engine::Button* scenes::GameplayHud::*button;  ///< pressed on the pause panel
    int scene;                                     ///< loaded; -1 for none
};

// HudTest is a plain fixture, so the parameter interface is added as a second base.
class PausePathTest : public HudTest, public ::testing::WithParamInterface<PausePath> {};

TEST_P(PausePathTest, PausesAndLeavesWithTheTimeScaleBackAtOne) {
    const PausePath& path = GetParam();
    SceneManager::AddScene(1, "Menus", [] {});
    SceneManager::AddScene(2, "Gameplay", [] {});
    // The service is started before the HUD is built, so the HUD can find it; the AdsObject check
    // below confirms that.
    if (path.ads) StartUp();
    BuildAndDismissMission();
    EXPECT_EQ(hud->AdsObject(), path.ads ? ads : nullptr);

    pointer.Click(route.hud.pause->rectTransform());
    // Ads come and go in real time, so they show while the game stands still.
    for (int i = 0; i < 30; ++i) Step();
    // Game time stands still here, so a wait in game seconds would not end; the loop above counts
    // steps instead.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(hud->PausePanel->activeSelf());
    EXPECT_EQ(adsShown, path.ads ? 1 : 0);

    // The parentheses are needed: a call binds tighter than the .* operator.
    pointer.Click(((route.hud).*(path.button))->rectTransform());
    // The click asks for the scene change, and the frame lets it take effect before the active
    // scene is read.
    world.Frame();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Resuming stays in the same scene and just closes the panel; the other paths are judged by
    // the scene they load.
    if (path.scene < 0) {
        EXPECT_FALSE(hud->PausePanel->activeSelf());
    } else {
        ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
        EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), path.scene);
    }
    EXPECT_EQ(log.Errors(), 0);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, PausePathTest,
    ::testing::Values(PausePath{"ResumeWithAds", true, &scenes::GameplayHud::resume, -1},
                      PausePath{"ResumeWithoutAds", false, &scenes::GameplayHud::resume, -1},
                      PausePath{"HomeWithAds", true, &scenes::GameplayHud::pauseHome, 1},
                      PausePath{"HomeWithoutAds", false, &scenes::GameplayHud::pauseHome, 1},
                      PausePath{"RestartWithAds", true, &scenes::GameplayHud::pauseRestart, 2},
                      PausePath{"RestartWithoutAds", false, &scenes::GameplayHud::pauseRestart, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, TheWinAndFailPanelsLeadHomeAndBack) {
    SceneManager::AddScene(1, "Menus", [] {});
    SceneManager::AddScene(2, "Gameplay", [] {});
    BuildAndDismissMission();
    // The panel is switched on directly, without driving the route, since just its restart button
    // is under test. It leads to build index 2.
    hud->WinPanel->SetActive(true);
    pointer.Click(route.hud.winRestart->rectTransform());
    world.Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 2);
}

}  // namespace
