/*
 * Checks how the fuel tank burns fuel, drives the HUD gauge and reacts when it runs dry. Each burn
 * sets the engine's rpm and steps the tank directly, after which the tank, the engine and the HUD
 * are compared. Running dry stops the engine if the tank is set to do so, and leads first to a
 * fuel offer and on a later occasion to the failure panel. A second fixture repeats the essentials
 * without a HUD.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../VehicleTestSupport.h"
#include "VehicleHud.h"
#include "engine/core/Time.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_FuelTank.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

using namespace engine;
using vehicle_test::AddPart;
using vehicle_test::OffersNamed;
using vehicle_test::VehicleTest;

namespace {

/// A hub with an engine and a tank under its add-ons holder, beside a HUD. The tank's step is
/// called directly with the engine's rpm set by hand, at the frame delta of 1/60 s.
class FuelTankTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        // The HUD is built before the vehicle, so it already exists when the parts start in the
        // frame below.
        if (withHud) hud = vehicle_test::MakeVehicleHud();
        hub = MakeVehicle();
        engine = AddPart<MOTA_Engine>(hub->transform(), "Engine");
        auto* holder = AddPart<MOTA_OtherAddons>(hub->transform(), "Addons");
        tank = AddPart<MOTA_FuelTank>(holder->transform(), "Tank");
        world.Frame();  // every Start, and a frame delta
        engine->engineRunning = true;
    }
    void Burn(float rpm, int frames = 1) {
        engine->engineRPM = rpm;
        for (int i = 0; i < frames; ++i) tank->Update();
    }
    // Needs the HUD, so it must not be called from the fixture that leaves it out, where the
    // pointer is null.
    float Gauge() const { return hud->FuelFillImage->fillAmount(); }

    bool withHud = true;
    UIManager* hud = nullptr;
    MOTA_CarController* hub = nullptr;
    MOTA_Engine* engine = nullptr;
    MOTA_FuelTank* tank = nullptr;
};

TEST_F(FuelTankTest, BurnsInProportionToRpmAndTheGaugeFollows) {
    ASSERT_EQ(hub->OtherAddonsManager()->FuelTank(), tank);
    const float dt = Time::deltaTime();
    // Defaults: 0.00001 units per rpm and second.
    for (float rpm : {1000.0f, 3000.0f}) {
        // Starting from 1 keeps the burned amount measurable: one step at 1000 rpm takes about
        // 0.00017 units, and at a level of 60 the rounding of a float is already coarser than the
        // tolerance of 1e-7.
        tank->fuelTankCapacity = 1.0f;
        Burn(rpm);
        EXPECT_NEAR(tank->currentFuelConsumption, dt * rpm, 1e-3f) << rpm;
        EXPECT_NEAR(1.0f - tank->fuelTankCapacity, dt * rpm * 0.00001f, 1e-7f) << rpm;
    }
    tank->fuelTankCapacity = 15.0f;
    // Zero rpm burns nothing but still refreshes the fill: 15 of 60 units is 0.25.
    Burn(0.0f);
    EXPECT_FLOAT_EQ(tank->fuelTankFillAmount, 0.25f);
    EXPECT_FLOAT_EQ(Gauge(), 0.25f);

    // Engine off: nothing burns, the gauge still follows the tank.
    engine->engineRunning = false;
    tank->fuelTankCapacity = 30.0f;
    Burn(3000.0f, 10);
    EXPECT_FLOAT_EQ(tank->fuelTankCapacity, 30.0f);
    EXPECT_FLOAT_EQ(Gauge(), 0.5f);
}

TEST_F(FuelTankTest, ADryTankStopsTheEngineOpensTheOfferOnceThenEndsTheRun) {
    // Exactly empty still runs.
    tank->fuelTankCapacity = 0.0f;
    Burn(0.0f);
    EXPECT_TRUE(engine->engineRunning);
    EXPECT_EQ(OffersNamed("TestFuelOffer"), 0);

    // Any consumption from an empty tank would take it below zero. The level is held at 0 and the
    // engine stops in the same step.
    Burn(2000.0f);
    EXPECT_FLOAT_EQ(tank->fuelTankCapacity, 0.0f);
    EXPECT_FALSE(engine->engineRunning);
    EXPECT_TRUE(tank->fuelPanelActive);
    EXPECT_EQ(OffersNamed("TestFuelOffer"), 1);
    EXPECT_FALSE(hud->FailPanel->activeSelf());

    // The game's refuel, then a second dry tank: the failure panel, no engine on empty.
    tank->fuelTankCapacity = tank->fuelTankCapacityDefault;
    engine->engineRunning = true;
    tank->fuelTankCapacity = 0.001f;
    // At 2000 rpm a frame burns about 0.00033 units, so the tank is dry after three or four of the
    // ten frames. The remaining ones show that the count of offers stays at one.
    Burn(2000.0f, 10);
    EXPECT_FLOAT_EQ(tank->fuelTankCapacity, 0.0f);
    EXPECT_FALSE(engine->engineRunning);
    EXPECT_TRUE(hud->FailPanel->activeSelf());
    EXPECT_EQ(OffersNamed("TestFuelOffer"), 1);
    EXPECT_FLOAT_EQ(Gauge(), 0.0f);
}

TEST_F(FuelTankTest, WithoutStopEngineTheEngineRunsOnAnEmptyTankThatNeverGoesNegative) {
    tank->stopEngine = false;
    tank->fuelTankCapacity = 0.0001f;
    // One frame burns 0.0005 units, five times what is left, so the other four run on an empty
    // tank.
    Burn(3000.0f, 5);
    EXPECT_TRUE(engine->engineRunning);
    EXPECT_FLOAT_EQ(tank->fuelTankCapacity, 0.0f);
    EXPECT_TRUE(hud->FailPanel->activeSelf());
}

TEST_F(FuelTankTest, RefillsNeverOverfillAndAnEmptyFullValueReadsZero) {
    tank->fuelTankCapacity = 59.5f;
    // One step would bring 59.5 to 60.5, so the result must be capped at the full value of 60. The
    // call without a rate fills the tank in one go.
    tank->Refill(60.0f);  // one unit per 1/60 s step
    EXPECT_FLOAT_EQ(tank->fuelTankCapacity, 60.0f);
    tank->fuelTankCapacity = 10.0f;
    tank->Refill();
    EXPECT_FLOAT_EQ(tank->fuelTankCapacity, 60.0f);

    // A full value of zero would make the fill a division by zero; it has to read as empty
    // instead.
    tank->fuelTankCapacityDefault = 0.0f;
    Burn(0.0f);
    EXPECT_FLOAT_EQ(tank->fuelTankFillAmount, 0.0f);
    EXPECT_FALSE(std::isnan(Gauge()));
}

TEST_F(FuelTankTest, ATankAuthoredHalfFullCountsAsFull) {
    auto* holder = hub->OtherAddonsManager();
    auto* second = GameObject::Create("Second", holder->transform())->AddComponent<MOTA_FuelTank>();
    // The level is set before the frame that starts the tank, and starting records it as the full
    // value.
    second->fuelTankCapacity = 30.0f;
    world.Frame();
    EXPECT_FLOAT_EQ(second->fuelTankCapacityDefault, 30.0f);
}

class FuelTankWithoutHudTest : public FuelTankTest {
  protected:
    void SetUp() override {
        // The base SetUp reads this flag, so it has to be cleared before that call.
        withHud = false;
        FuelTankTest::SetUp();
    }
};

TEST_F(FuelTankWithoutHudTest, SkipsTheHudWithOneErrorLineAndStillStopsTheEngine) {
    // Thirty frames without a gauge, and then a dry tank, must add up to a single error line, so
    // the report is not repeated per frame.
    Burn(1000.0f, 30);
    tank->fuelTankCapacity = 0.0001f;
    Burn(3000.0f);
    EXPECT_FALSE(engine->engineRunning);
    EXPECT_TRUE(tank->fuelPanelActive);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "MOTA_FuelTank: there is no gameplay HUD; the fuel gauge skipped"));
}

}  // namespace
