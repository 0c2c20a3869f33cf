/*
 * Plays through the offer that appears when the bus runs dry or is wrecked, and checks what each
 * way of paying costs, restores and logs. A test sets the coins and the scripted ad outcome first,
 * then calls BuildRoute, then RunDry or Wreck, which return the offer. It then presses a button or
 * calls the offer's method, and runs Watch where a video has to finish. The logged events are
 * compared as a whole list, so an extra or missing payment event fails the test.
 */
#include <gtest/gtest.h>

#include "GameplayTest.h"
#include "UiTestDriver.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"

#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_FuelTank.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Scripts/FuelScript.h"

using namespace engine;
using gameplay_test::GameplayTest;

namespace {

/// The bus route with its HUD; the bus runs dry or is wrecked to bring up an offer.
class FuelScriptTest : public GameplayTest {
  protected:
    // Without ads StartUp is skipped, so the offer finds no ads service. The assertions return
    // only from this helper, not from the test that called it.
    void BuildRoute(bool withAds = true) {
        if (withAds) StartUp();
        Build();
        tank = car->OtherAddonsManager()->FuelTank();
        damage = car->Damage();
        ASSERT_NE(tank, nullptr);
        ASSERT_NE(damage, nullptr);
        // The engine has to be running here: RunDry's loop waits for it to stop and would
        // otherwise end at once.
        hud->OnClickIgition();
    }
    // Lets the engine burn the last drop itself, for at most 120 frames, so the stop comes from
    // the game and not from the test. The result is null if no offer appeared.
    FuelScript* RunDry() {
        // This is the current content, not the size of the tank. The size stays in
        // fuelTankCapacityDefault, which Full compares against.
        tank->fuelTankCapacity = 0.00001f;
        for (int i = 0; i < 120 && car->Engine()->engineRunning; ++i) world.Frame();
        EXPECT_FALSE(car->Engine()->engineRunning);
        world.Frame();  // the offer starts
        return Object::FindObjectOfType<FuelScript>();
    }
    // Takes health from 10 to exactly 0 through ApplyDamage, so that the game's own damage
    // handling brings up the offer. Writing 0 into the field would bypass it.
    FuelScript* Wreck() {
        damage->currentHealth = 10.0f;
        damage->ApplyDamage(10.0f);
        world.Frame();
        return Object::FindObjectOfType<FuelScript>();
    }
    /// A requested video watched to its end.
    void Watch() {
        // Both waits are needed in this order. Before the video opens the screen is still free, so
        // waiting only for a free screen would end too early. The extra half second lets the
        // payout take effect before the test looks at it.
        ASSERT_TRUE(RunUntilOnScreen(OnScreenFormat()));
        ASSERT_TRUE(RunUntilScreenFree());
        world.RunFor(0.5f);
    }
    // Gives a requested ad up to 120 frames to open. An empty string means that nothing did.
    std::string OnScreenFormat() {
        for (int i = 0; i < 120 && OnScreen().empty(); ++i) world.Frame();
        return OnScreen();
    }
    std::vector<std::string> Events() const { return Analytics::loggedEvents(); }
    /// Full, give or take what the running engine has burnt since.
    bool Full() const { return tank->fuelTankCapacity > 0.999f * tank->fuelTankCapacityDefault; }

    /// Clicks the offer's button of that name as a player would.
    void Press(FuelScript* offer, const char* name) {
        // If no button matches, nothing is clicked and nothing fails, so a test has to check the
        // effect of the press.
        for (Button* button : offer->GetComponentsInChildren<Button>())
            if (button->gameObject()->name == name) pointer.Click(button->rectTransform());
    }

    // Both pointers are null until BuildRoute has run, and Full dereferences the tank, so call it
    // only after that.
    MOTA_FuelTank* tank = nullptr;
    MOTA_Damage* damage = nullptr;
    // The driver can take world here because base class members are constructed before this one.
    testing_support::UiTestDriver pointer{world};
};

TEST_F(FuelScriptTest, ExactlyTheCoinPriceRefuelsStartsTheEngineAndHidesTheOffer) {
    // Exactly the price: 1000 coins must be enough and leave 0.
    profile->SetCoins(1000);
    BuildRoute();
    FuelScript* offer = RunDry();
    ASSERT_NE(offer, nullptr);
    Press(offer, "PayCoins");
    EXPECT_TRUE(Full());
    EXPECT_TRUE(car->Engine()->engineRunning);
    EXPECT_EQ(profile->Coins(), 0);
    EXPECT_FALSE(offer->gameObject()->activeSelf()) << "a second press charges nothing";
    Press(offer, "PayCoins");
    EXPECT_EQ(profile->Coins(), 0);
    // There is one event for two presses, so the press on the hidden offer paid for nothing.
    EXPECT_EQ(Events(), std::vector<std::string>{"FuelPayedWithCoins"});
    world.Frame();
    EXPECT_FLOAT_EQ(hud->FuelFillImage->fillAmount(), 1.0f);
}

TEST_F(FuelScriptTest, TooFewCoinsAskForAVideoThatRefuelsWhenItPays) {
    // One coin short of the price. The same button now leads to a video, and the 999 coins stay
    // untouched even after it pays out.
    profile->SetCoins(999);
    BuildRoute();
    FuelScript* offer = RunDry();
    offer->PayFuelTankPrice();
    EXPECT_EQ(profile->Coins(), 999);
    EXPECT_TRUE(Events().empty()) << "nothing is paid yet";
    Watch();
    EXPECT_TRUE(Full());
    EXPECT_TRUE(car->Engine()->engineRunning);
    EXPECT_EQ(profile->Coins(), 999);
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    EXPECT_EQ(Events(), std::vector<std::string>{"FuelPayedWithoutCoins"});
}

TEST_F(FuelScriptTest, TheVideoRefuelRestartsTheEngineAsTheCoinRefuelDoes) {
    BuildRoute();
    FuelScript* offer = RunDry();
    offer->AddFullWithAd();
    Watch();
    EXPECT_TRUE(Full());
    EXPECT_TRUE(car->Engine()->engineRunning);
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    // A video chosen directly has its own event. One shown for lack of coins logs
    // FuelPayedWithoutCoins instead, so the two can be told apart.
    EXPECT_EQ(Events(), std::vector<std::string>{"FuelPayedRV"});
}

TEST_F(FuelScriptTest, AFailedVideoChangesNothing) {
    // Scripted before BuildRoute, which starts the services. With only 10 coins the payment has to
    // go by video, the path that fails here.
    script.adNetwork.rewarded.show = ShowOutcome::FailsToOpen;
    profile->SetCoins(10);
    BuildRoute();
    FuelScript* offer = RunDry();
    offer->PayFuelTankPrice();
    // Watch would fail here, as no video reaches the screen. Two seconds of frames give a wrongly
    // granted refuel time to show up.
    world.RunFor(2.0f);
    EXPECT_FALSE(Full());
    EXPECT_FALSE(car->Engine()->engineRunning);
    EXPECT_TRUE(offer->gameObject()->activeSelf());
    EXPECT_TRUE(Events().empty());
}

TEST_F(FuelScriptTest, AFailedRepairVideoLeavesTheBusWrecked) {
    script.adNetwork.rewarded.show = ShowOutcome::FailsToOpen;
    BuildRoute();
    FuelScript* offer = Wreck();
    offer->PayRepairWithads();
    world.RunFor(2.0f);
    EXPECT_FLOAT_EQ(damage->currentHealth, 0.0f);
    EXPECT_TRUE(offer->gameObject()->activeSelf());
    EXPECT_TRUE(Events().empty());
}

TEST_F(FuelScriptTest, ACoinRefuelWithoutATankChargesNothing) {
    profile->SetCoins(5000);
    BuildRoute();
    FuelScript* offer = RunDry();
    // Done only after RunDry, which needs the tank to bring up the offer. The 5000 coins would
    // cover the price, so the missing tank is the only reason not to charge.
    tank->gameObject()->SetActive(false);
    offer->PayFuelTankPrice();
    EXPECT_EQ(profile->Coins(), 5000);
    EXPECT_TRUE(offer->gameObject()->activeSelf());
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FuelScript: there is no fuel tank to refill"));
}

TEST_F(FuelScriptTest, ARefuelDuringAStopLeavesTheBusHeldThere) {
    profile->SetCoins(5000);
    BuildRoute();
    FuelScript* offer = RunDry();
    // The stop cycle hides the controls and freezes the bus.
    hud->BusControls->SetActive(false);
    body->SetIsKinematic(true);
    offer->PayFuelTankPrice();
    // Refuelling must not release a body that the stop has frozen, or the bus could move while it
    // is meant to be held.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(Full());
}

// One way to pay for a repair: the coins before and after, the offer method to call, whether a
// video must be watched, and the single event expected.
struct RepairPath {
    const char* name;
    int coins;
    void (FuelScript::*press)();
    bool video;
    int coinsAfter;
    const char* event;
};

class RepairPathTest : public FuelScriptTest, public ::testing::WithParamInterface<RepairPath> {};

TEST_P(RepairPathTest, RepairsFullyAndNamesThePaymentThatHappened) {
    const RepairPath& path = GetParam();
    profile->SetCoins(path.coins);
    BuildRoute();
    // The route's bus is the player vehicle that the game's repair acts on.
    ASSERT_EQ(MOTA_SceneManager::Instance()->activePlayerVehicle.get(), car);
    FuelScript* offer = Wreck();
    ASSERT_NE(offer, nullptr);
    // The gauge must read empty first, so that the full reading below proves the repair moved it.
    EXPECT_FLOAT_EQ(hud->DamageFillImage->fillAmount(), 0.0f);
    (offer->*path.press)();
    if (path.video) Watch();
    EXPECT_FLOAT_EQ(damage->currentHealth, damage->maxHealth);
    EXPECT_FLOAT_EQ(hud->DamageFillImage->fillAmount(), 1.0f);
    EXPECT_EQ(profile->Coins(), path.coinsAfter);
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    EXPECT_EQ(Events(), std::vector<std::string>{path.event});
}

// 1000 coins pay the price and leave 0. With 999 the coin button falls back to a video and keeps
// all 999. The video button leaves 5000 alone although they would suffice. The names become part
// of the test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Paths, RepairPathTest,
    ::testing::Values(RepairPath{"ExactCoins", 1000, &FuelScript::PayRepairWithCoins, false, 0,
                                 "RepairPayedWithCoins"},
                      RepairPath{"TooFewCoins", 999, &FuelScript::PayRepairWithCoins, true, 999,
                                 "RepairPayedWithoutCoins"},
                      RepairPath{"Video", 5000, &FuelScript::PayRepairWithads, true, 5000,
                                 "RepairPayedWithRV"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FuelScriptTest, GivingUpHidesTheOfferAndEndsTheRun) {
    BuildRoute(false);
    FuelScript* offer = RunDry();
    offer->AddFullWithAd();  // no ads service: nothing happens
    EXPECT_TRUE(offer->gameObject()->activeSelf());
    // Closing the panel counts as refusing the offer, so the fail panel follows.
    offer->ClosePanel();
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    EXPECT_TRUE(hud->FailPanel->activeSelf());
}

}  // namespace
