/*
 * Checks how a vehicle's add-ons holder finds its parts, and how the nitrous and speed limiter
 * add-ons act on the engine. The fixture builds one vehicle and runs a frame, after which the
 * tests write pedals, speed or gear into the hub and gearbox and call the add-on's Update
 * themselves. No physics runs between the writing and the step, so each outcome follows from the
 * values just set. Results are read from the add-on's own fields and from the engine's multiplier
 * and fuel cut.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "engine/core/Time.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_FuelTank.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Limiter.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Nos.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

using namespace engine;
using vehicle_test::AddPart;
using vehicle_test::VehicleTest;

namespace {

// Hangs the add-ons one level below the holder, where its lookup searches, while the engine and
// gearbox sit beside the holder directly under the vehicle.
class OtherAddonsTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        hub = MakeVehicle();
        engine = AddPart<MOTA_Engine>(hub->transform(), "Engine");
        gearbox = AddPart<MOTA_Gearbox>(hub->transform(), "Gearbox");
        holder = AddPart<MOTA_OtherAddons>(hub->transform(), "Addons");
        nos = AddPart<MOTA_Nos>(holder->transform(), "Nos");
        limiter = AddPart<MOTA_Limiter>(holder->transform(), "Limiter");
        world.Frame();
        // Set by hand because the nitrous refuses to work while the engine is off.
        engine->engineRunning = true;
    }
    /// `seconds` of nitrous steps at 1/60 s with the button held or not, at full throttle.
    void Nitrous(float seconds, bool held) {
        hub->nosInput_P = held ? 1.0f : 0.0f;
        hub->throttleInput_V = 1.0f;
        // Adding 0.5 rounds to the nearest whole step: 0.5 s gives 30 steps, and a product landing
        // just under a whole number does not lose one.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) nos->Update();
    }

    MOTA_CarController* hub = nullptr;
    MOTA_Engine* engine = nullptr;
    MOTA_Gearbox* gearbox = nullptr;
    MOTA_OtherAddons* holder = nullptr;
    MOTA_Nos* nos = nullptr;
    MOTA_Limiter* limiter = nullptr;
};

TEST_F(OtherAddonsTest, FindsAddOnsOnlyOnItsDirectChildren) {
    EXPECT_EQ(holder->Nos(), nos);
    EXPECT_EQ(holder->Limiter(), limiter);
    EXPECT_EQ(holder->FuelTank(), nullptr);
    GameObject* deep = GameObject::Create("Deep", holder->transform());
    AddPart<MOTA_FuelTank>(deep->transform(), "Tank");
    holder->SetFuelTank(nullptr);  // registration aside, the lookup looks one level down
    EXPECT_EQ(holder->FuelTank(), nullptr) << "two levels below the holder";
    auto* tank = AddPart<MOTA_FuelTank>(holder->transform(), "Tank");
    EXPECT_EQ(holder->FuelTank(), tank);
}

TEST_F(OtherAddonsTest, AnAddOnOnAVehicleWithoutHolderDisablesItself) {
    MOTA_CarController* bare = MakeVehicle("Bare");
    auto* lonely = AddPart<MOTA_Nos>(bare->transform(), "Nos");
    // The part is already off when AddPart returns; no frame has to run first.
    EXPECT_FALSE(lonely->enabled());
}

TEST_F(OtherAddonsTest, NitrousLastsThreeSecondsAndRechargesAfterAPause) {
    Nitrous(0.5f, true);
    EXPECT_TRUE(nos->nosInUse);
    EXPECT_FLOAT_EQ(engine->multiplier, 1.5f);
    // With the first half second this makes 180 steps. The 3 s charge is down to 0.1 s after about
    // 174 of them, so the nitrous stops shortly before the button is released.
    Nitrous(2.5f, true);
    // 0.1 s or less left: the nitrous stops.
    EXPECT_FALSE(nos->nosInUse);
    EXPECT_LE(nos->timer, 0.1f);
    const float empty = nos->timer;
    // The 2 s pause runs from the last use, 0.1 s before the release.
    Nitrous(1.8f, false);
    EXPECT_FLOAT_EQ(nos->timer, empty) << "no charge during the pause";
    // By now 0.1 + 1.8 = 1.9 s of the pause have passed. The first 0.1 s of this stretch ends it,
    // which leaves 1.1 s of charging; the tolerance of 0.05 s allows for three steps.
    Nitrous(1.2f, false);
    EXPECT_NEAR(nos->timer, empty + 1.1f, 0.05f) << "one second of charge per second";
    EXPECT_NEAR(nos->amount, nos->timer / 3.0f, 1e-6f);
}

TEST_F(OtherAddonsTest, NitrousNeedsHalfThrottleAndARunningEngine) {
    hub->nosInput_P = 1.0f;
    // Each half of the test breaks one condition only: first too little throttle with the engine
    // running, then full throttle with the engine off.
    hub->throttleInput_V = 0.4f;
    nos->Update();
    EXPECT_FALSE(nos->nosInUse);
    hub->throttleInput_V = 1.0f;
    engine->engineRunning = false;
    nos->Update();
    EXPECT_FALSE(nos->nosInUse);
    // A refused request costs no charge, so the timer still holds the full 3 s.
    EXPECT_FLOAT_EQ(nos->timer, 3.0f);
}

TEST_F(OtherAddonsTest, TheLimiterCutsFuelAboveEachGearsTopSpeed) {
    // The gear number is the index into this list: gear 0 ends at 60 and gear 1 at 90.
    limiter->limitSpeedAtGear = {60.0f, 90.0f};
    const struct {
        int gear;
        float speed;
        bool cut;
    } table[] = {{0, 59.0f, false}, {0, 61.0f, true}, {1, 61.0f, false}, {1, -91.0f, true}};
    // The same 61 cuts the fuel in gear 0 but not in gear 1, and -91 cuts it in gear 1 because the
    // size of the speed counts, not its sign. The engine's flag must follow the limiter both on
    // and off.
    for (const auto& row : table) {
        gearbox->currentGear = row.gear;
        hub->speed = row.speed;
        limiter->Update();
        EXPECT_EQ(limiter->limitingNow, row.cut) << row.gear << " " << row.speed;
        EXPECT_EQ(engine->cutFuel, row.cut);
    }
    // A gear without an entry is not limited: one error line, no read past the list.
    gearbox->currentGear = 2;
    hub->speed = 200.0f;
    limiter->Update();
    // The second call shows that the error line is not repeated on every step.
    limiter->Update();
    EXPECT_FALSE(limiter->limitingNow);
    EXPECT_FALSE(engine->cutFuel);
    int reported = 0;
    for (const auto& line : log.Lines())
        reported += line.text == "MOTA_Limiter on Limiter: no top speed for gear 2; not limited";
    EXPECT_EQ(reported, 1);
}

}  // namespace
