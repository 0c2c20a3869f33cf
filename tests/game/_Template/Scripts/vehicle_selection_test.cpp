/*
 * Checks the garage, where the player browses, buys and picks a bus from a stage of four. Browsing
 * moves vehicleIndex, which decides the bus on show, its price, the buy or next button and the
 * targets of the four bars. Unlocks live in the preferences and coins and the chosen bus in the
 * profile, so tests can prepare either directly. Leaving forward stores the bus if it is unlocked;
 * leaving back returns to the stored one.
 */
#include <string>

#include "MenuWorldTest.h"
#include "_Template/Scripts/LevelSelectionManager.h"

using namespace engine;

namespace {

class GarageTest : public menu_test::MenuWorldTest {
  protected:
    void SetUp() override {
        MenuWorldTest::SetUp();
        MakeNavigator();
        MakePopup();
        MakeGarage(4);
        world.Frame();
    }
    /// The four bars' targets: engine, controls, handling, brake.
    void ExpectValues(float e, float c, float h, float b) {
        EXPECT_NEAR(garage->eValue, e, 1e-5f);
        EXPECT_NEAR(garage->cValue, c, 1e-5f);
        EXPECT_NEAR(garage->hValue, h, 1e-5f);
        EXPECT_NEAR(garage->bValue, b, 1e-5f);
    }
    bool CarShown(int k) const { return garage->cars[k]->activeSelf(); }
    // A missing key reads as 0, so a bus counts as locked until a 1 is stored for it.
    bool Unlocked(int k) const {
        return Preferences::GetInt("UnlockCar" + std::to_string(k), 0) == 1;
    }
};

TEST_F(GarageTest, FirstRunUnlocksBusZeroAndOpensOnIt) {
    EXPECT_TRUE(Unlocked(0));
    garage->OpenGarege();
    EXPECT_EQ(navigator->currentPanel, 3);
    EXPECT_TRUE(garage->garage->activeSelf());
    EXPECT_TRUE(CarShown(0));
    EXPECT_EQ(garage->cars[0]->transform()->localPosition(), (Vector3{0.0f, 0.5f, 0.0f}));
    EXPECT_TRUE(garage->nextBtn->activeSelf());
    EXPECT_FALSE(garage->buyBtn->activeSelf());
    EXPECT_TRUE(garage->vehiclesPanel->activeSelf());
    ExpectValues(0.25f, 0.31f, 0.33f, 0.30f);
    // The amount by which the bars rise for the next bus: 0.25 + 0.21 = 0.46 for the engine of bus
    // 1.
    EXPECT_NEAR(garage->addUpValue, 0.21f, 1e-5f);
}

TEST_F(GarageTest, BarsGrowFromZeroToTheirValuesInOneSecond) {
    garage->OpenGarege();
    EXPECT_FLOAT_EQ(garage->engine->fillAmount(), 0.0f);
    // Slightly over one second, so the growth has surely finished; the next bus starts again from
    // 0.
    world.RunFor(1.05f);
    EXPECT_NEAR(garage->engine->fillAmount(), 0.25f, 1e-4f);
    EXPECT_NEAR(garage->brake->fillAmount(), 0.30f, 1e-4f);
    garage->NextVehicle();
    EXPECT_FLOAT_EQ(garage->engine->fillAmount(), 0.0f);
    world.RunFor(1.05f);
    EXPECT_NEAR(garage->engine->fillAmount(), 0.46f, 1e-4f);
}

TEST_F(GarageTest, BrowsingWrapsAroundBothWays) {
    garage->OpenGarege();
    garage->NextVehicle();
    EXPECT_EQ(garage->vehicleIndex, 1);
    EXPECT_FALSE(CarShown(0));
    EXPECT_TRUE(CarShown(1));
    // Each bar is 0.21 above bus 0.
    ExpectValues(0.46f, 0.52f, 0.54f, 0.51f);
    EXPECT_TRUE(garage->buyBtn->activeSelf());
    EXPECT_FALSE(garage->nextBtn->activeSelf());
    EXPECT_EQ(garage->buyPrice->text(), "200");
    garage->NextVehicle();
    garage->NextVehicle();
    // Three more steps go 1, 2, 3 and back to 0, where the bars must show the base values again
    // instead of adding up further.
    garage->NextVehicle();
    EXPECT_EQ(garage->vehicleIndex, 0);
    ExpectValues(0.25f, 0.31f, 0.33f, 0.30f);
    garage->PreviousVehicle();
    EXPECT_EQ(garage->vehicleIndex, 3);
    EXPECT_TRUE(CarShown(3));
    // Stepping back from 0 wraps to 3, whose bars are 0.44 above those of bus 0, for example 0.25
    // + 0.44 = 0.69.
    ExpectValues(0.69f, 0.75f, 0.77f, 0.74f);
    EXPECT_EQ(garage->buyPrice->text(), "400");
}

TEST_F(GarageTest, BuyingNeedsExactlyThePrice) {
    garage->OpenGarege();
    garage->NextVehicle();  // bus 1 costs 200
    // One coin short: the purchase is refused and the coins stay. With exactly 200 it succeeds and
    // leaves 0.
    profile->SetCoins(199);
    garage->BuyCurrentVehicle();
    EXPECT_EQ(Message(), "Sorry! Not Enough Coins. \n Try Later");
    EXPECT_FALSE(Unlocked(1));
    EXPECT_EQ(profile->Coins(), 199);
    profile->SetCoins(200);
    garage->BuyCurrentVehicle();
    EXPECT_EQ(Message(), "Congratulations! You Have Unlocked This Car.");
    EXPECT_TRUE(Unlocked(1));
    EXPECT_EQ(profile->Coins(), 0);
    EXPECT_EQ(navigator->coinsUiText->text(), "0");
    EXPECT_TRUE(garage->nextBtn->activeSelf());
    EXPECT_FALSE(garage->buyBtn->activeSelf());
    // A repeated purchase is answered with a message of its own, not with the one about missing
    // coins.
    garage->BuyCurrentVehicle();
    EXPECT_EQ(Message(), "Ops! You Have Already Unlocked This Car.");
}

TEST_F(GarageTest, UnlockAllForVideosCountsDownAndHidesTheOffer) {
    garage->BuyAllVehicles();
    EXPECT_EQ(Message(), "Watch 3 Videos To Unlock All Cars.");
    EXPECT_EQ(popup->rewardItem, "UnlockAllCars");
    EXPECT_TRUE(WatchButtonShown());
    garage->UnlockAllVehiclesOnAds();
    EXPECT_EQ(Message(), "Remaining 2 Videos To Unlock All Cars.");
    garage->UnlockAllVehiclesOnAds();
    garage->UnlockAllVehiclesOnAds();
    EXPECT_EQ(Message(), "Congratulations! You Have Unlocked All Cars.");
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(Unlocked(k)) << k;
    EXPECT_FALSE(navigator->unlockAllVehiclesBtn->activeSelf());
    garage->BuyAllVehicles();
    EXPECT_EQ(Message(), "Ops! You Have Already Unlocked All Cars.");
}

TEST_F(GarageTest, TheOfferHidesOnceEveryBusIsBoughtWithCoins) {
    // Bus 0 is already unlocked by the first run, so 1 to 3 complete the set. They are written
    // straight to the preferences, which means opening the garage has to check the unlocks anew.
    for (int k = 1; k < 4; ++k) Preferences::SetInt("UnlockCar" + std::to_string(k), 1);
    garage->OpenGarege();
    EXPECT_FALSE(navigator->unlockAllVehiclesBtn->activeSelf());
}

TEST_F(GarageTest, GoingOnStoresOnlyAnUnlockedBus) {
    garage->OpenGarege();
    garage->NextVehicle();
    garage->NextPanel();
    EXPECT_EQ(navigator->currentPanel, 6);
    EXPECT_FALSE(garage->garage->activeSelf());
    // Bus 1 was on show but locked, so the stored choice stays 0 although the menus move on.
    EXPECT_EQ(profile->SelectedCar(), 0);

    // Reopening keeps bus 1 on show, so a single step reaches bus 2, now unlocked, and going on
    // stores it.
    Preferences::SetInt("UnlockCar2", 1);
    garage->OpenGarege();
    garage->NextVehicle();
    garage->NextPanel();
    EXPECT_EQ(profile->SelectedCar(), 2);
}

TEST_F(GarageTest, TheLevelListRoadPlaysTheBusOnShow) {
    {
        BuildScope scope;
        GameObject::Create("Levels")->AddComponent<LevelSelectionManager>()->modeLevels = {10};
    }
    world.Frame();
    Preferences::SetInt("UnlockCar1", 1);
    garage->OpenGarege();
    garage->NextVehicle();
    // Opening the level list stores the bus on show too, without a call to the garage's
    // NextPanel().
    LevelSelectionManager::Instance->OpenLevelSelection();
    EXPECT_EQ(profile->SelectedCar(), 1);
}

TEST_F(GarageTest, LeavingBackFromALockedBusReturnsToTheStoredOne) {
    // Panel 2 is opened first, so the way back from the garage has a panel to return to.
    navigator->OpenUiNextPanel(2);
    garage->OpenGarege();
    garage->NextVehicle();
    garage->BackFromGarege();
    EXPECT_EQ(garage->vehicleIndex, 0);
    EXPECT_FALSE(CarShown(1));
    EXPECT_FALSE(garage->garage->activeSelf());
    EXPECT_EQ(navigator->currentPanel, 2);
}

TEST_F(GarageTest, AStoredBusOutsideTheStageShowsBusZero) {
    profile->SetSelectedCar(9);
    // The garage from SetUp() has already chosen its bus, so a second one is built to read the
    // stored 9 at its start.
    MakeGarage(4);
    world.Frame();
    EXPECT_EQ(garage->vehicleIndex, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "VehicleSelection.cars: index 9 is outside the 4 entries; 0 is used"));
}

}  // namespace
