/*
 * Checks the gearbox's choice of gear, its timed shifts and the torque it sends on. Gears count
 * from 0, with reverse and neutral held as separate flags beside the index. A shift request sets
 * the flags at once and the new gear arrives after the shift time, so tests let the world run in
 * between. Update turns the flags into the gear input, and FixedUpdate handles automatic shifting
 * and sends the torque to the connected differentials.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../VehicleTestSupport.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Differential.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"

using namespace engine;
using vehicle_test::AddPart;
using vehicle_test::VehicleTest;
using Transmission = MOTA_Gearbox::TransmissionType;
using Selector = MOTA_Gearbox::SemiAutomaticDNRPGear;

namespace {

// Starts in manual mode, so the gear changes only when a test asks for it; tests of automatic
// shifting switch the mode themselves.
class GearboxTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        hub = MakeVehicle();
        gearbox = AddPart<MOTA_Gearbox>(hub->transform(), "Gearbox");
        gearbox->transmissionType = Transmission::Manual;
        world.Frame();
    }
    /// Lets a started shift finish (the shift time plus a frame).
    void FinishShift() { world.RunFor(gearbox->shiftingTime + 0.05f); }

    MOTA_CarController* hub = nullptr;
    MOTA_Gearbox* gearbox = nullptr;
};

TEST_F(GearboxTest, TargetSpeedsSplitTheTopSpeedByGear) {
    hub->maximumSpeed = 100.0f;
    // The top gear's target is 80 percent of the maximum speed and the others are equal parts of
    // it: gear 0 gets 80 / 6 = 13.3 km/h.
    const auto& targets = gearbox->FindTargetSpeed();
    const float expected[] = {13.333333f, 26.666666f, 40.0f, 53.333332f, 66.666664f, 80.0f};
    ASSERT_EQ(targets.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(targets[i], expected[i], 1e-4f) << i;
    hub->speed = 30.0f;
    // The eligible gear is the first whose target lies above the speed: 30 km/h is past 26.7 but
    // below 40, so index 2.
    EXPECT_EQ(gearbox->FindEligibleGear(), 2);
    hub->speed = 95.0f;
    EXPECT_EQ(gearbox->FindEligibleGear(), 0) << "above every target: first gear, as designed";
}

TEST_F(GearboxTest, AnUpShiftNeverShowsNeutralAndRequestsDuringAShiftAreDropped) {
    gearbox->currentGear = 1;
    gearbox->ShiftUp();
    EXPECT_TRUE(gearbox->shiftingNow);
    EXPECT_FALSE(gearbox->neutralGearEngaged);
    gearbox->ShiftUp();    // dropped
    gearbox->ShiftDown();  // dropped
    gearbox->ShiftToN();   // dropped
    gearbox->Update();
    // The input stays at 1 in mid-shift because neutral is not engaged, unlike in a downshift.
    EXPECT_FLOAT_EQ(gearbox->gearInput, 1.0f);
    FinishShift();
    EXPECT_EQ(gearbox->currentGear, 2);
    EXPECT_FALSE(gearbox->shiftingNow);
    EXPECT_FALSE(gearbox->neutralGearEngaged);
    EXPECT_GT(gearbox->lastTimeShifted, 0.5f) << "the pause after a shift counts down from 1";
}

TEST_F(GearboxTest, EveryOtherShiftPassesThroughNeutral) {
    gearbox->currentGear = 3;
    gearbox->ShiftDown();
    EXPECT_TRUE(gearbox->neutralGearEngaged);
    gearbox->Update();
    // Neutral in mid-shift takes the gear input to 0, which interrupts the drive until the lower
    // gear is in.
    EXPECT_FLOAT_EQ(gearbox->gearInput, 0.0f);
    FinishShift();
    EXPECT_EQ(gearbox->currentGear, 2);
    EXPECT_FALSE(gearbox->neutralGearEngaged);
    EXPECT_FLOAT_EQ(gearbox->gearInput, 1.0f);
}

TEST_F(GearboxTest, InTheTopGearAnUpShiftOnlyClearsTheFlags) {
    // Index 5 is the last of the six ratios, so there is no gear to shift to and no shift may
    // start.
    gearbox->currentGear = 5;
    gearbox->neutralGearEngaged = true;
    gearbox->ShiftUp();
    EXPECT_FALSE(gearbox->shiftingNow);
    EXPECT_FALSE(gearbox->neutralGearEngaged);
    EXPECT_EQ(gearbox->currentGear, 5);
}

TEST_F(GearboxTest, ShiftingDownInFirstEngagesReverseOnlyUpToTwentyKmh) {
    hub->speed = 25.0f;
    gearbox->ShiftDown();
    EXPECT_FALSE(gearbox->reverseGearEngaged);
    EXPECT_FALSE(gearbox->shiftingNow);
    // The limit itself still allows reverse; at 25 km/h the request changes nothing.
    hub->speed = 20.0f;
    gearbox->ShiftDown();
    EXPECT_TRUE(gearbox->reverseGearEngaged);
    FinishShift();
    EXPECT_TRUE(gearbox->reverseGearEngaged);
    EXPECT_EQ(gearbox->currentGear, 0);
    // The frame carries the gearbox's reverse flag over to the hub's direction.
    world.Frame();
    EXPECT_EQ(hub->direction, -1);
    EXPECT_TRUE(hub->reversingNow);
    // Leaving reverse must not advance the index as well, or the car would pull away in second
    // gear.
    gearbox->ShiftUp();  // out of reverse into first
    FinishShift();
    EXPECT_FALSE(gearbox->reverseGearEngaged);
    EXPECT_EQ(gearbox->currentGear, 0);
}

TEST_F(GearboxTest, TheAutomaticGearboxWaitsOutThePauseAfterEachShift) {
    gearbox->transmissionType = Transmission::Automatic;
    gearbox->shiftUpRPM = 5500.0f;
    hub->maximumSpeed = 100.0f;
    hub->engineRPM = 6000.0f;
    hub->speed = hub->wheelRPM2Speed = 20.0f;  // past first gear's 13.3 km/h
    gearbox->FixedUpdate();
    EXPECT_TRUE(gearbox->shiftingNow);
    FinishShift();
    ASSERT_EQ(gearbox->currentGear, 1);
    // FinishShift runs whole frames, in which the hub's fields can change, so they are set again
    // before the next decision.
    hub->maximumSpeed = 100.0f;
    hub->engineRPM = 6000.0f;
    hub->speed = hub->wheelRPM2Speed = 30.0f;  // past second gear's 26.7 km/h
    gearbox->FixedUpdate();
    EXPECT_FALSE(gearbox->shiftingNow) << "still in the pause";
    // 0.02 s is one physics step, so this step uses up the rest of the pause and may shift
    // straight away.
    gearbox->lastTimeShifted = 0.02f;
    gearbox->FixedUpdate();
    EXPECT_TRUE(gearbox->shiftingNow);
}

TEST_F(GearboxTest, CoastingAboveEveryTargetSpeedShiftsDownToFirst) {
    gearbox->transmissionType = Transmission::Automatic;
    gearbox->currentGear = 3;
    hub->maximumSpeed = 100.0f;
    // 90 km/h lies above the top target of 80, so no gear is eligible by speed and the search
    // falls back to index 0. The shift goes there directly from 3, without visiting the gears
    // between.
    hub->speed = hub->wheelRPM2Speed = 90.0f;
    hub->engineRPM = 900.0f;
    gearbox->FixedUpdate();
    FinishShift();
    EXPECT_EQ(gearbox->currentGear, 0);
}

TEST_F(GearboxTest, TheSelectorParksNeutralisesAndReverses) {
    auto* differential = AddPart<MOTA_Differential>(hub->transform(), "Differential");
    gearbox->outputEvent.Add(differential, &MOTA_Differential::ReceiveOutput);
    gearbox->transmissionType = Transmission::Automatic_DNRP;
    gearbox->receivedTorqueAsNM = 100.0f;
    struct Case {
        Selector selector;
        float gearInput;
        float torque;
    };
    const Case cases[] = {{Selector::P, 0.0f, 0.0f},
                          {Selector::N, 0.0f, 0.0f},
                          {Selector::R, 1.0f, -435.0f},
                          {Selector::D, 1.0f, 435.0f}};
    for (const Case& c : cases) {
        gearbox->automaticGearSelector = c.selector;
        // The selector takes effect in the first fixed step, Update derives the gear input from
        // it, and the second fixed step sends torque with that input. After a single step the
        // torque would still reflect the previous selector position.
        gearbox->FixedUpdate();
        gearbox->Update();
        gearbox->FixedUpdate();
        EXPECT_FLOAT_EQ(gearbox->gearInput, c.gearInput) << static_cast<int>(c.selector);
        EXPECT_FLOAT_EQ(differential->receivedTorqueAsNM, c.torque) << static_cast<int>(c.selector);
        EXPECT_FALSE(gearbox->shiftingNow) << "no automatic shifting in R, N or P";
    }
}

TEST_F(GearboxTest, TwoDifferentialsShareTheTorqueAndNoListenerDividesByZero) {
    gearbox->receivedTorqueAsNM = 100.0f;
    // Update brings the gear input to 1 first, since a torque of 435 can be expected only with the
    // gear engaged.
    gearbox->Update();
    gearbox->FixedUpdate();
    EXPECT_FLOAT_EQ(gearbox->producedTorqueAsNM, 435.0f);
    EXPECT_TRUE(std::isfinite(gearbox->output.NM));
    auto* front = AddPart<MOTA_Differential>(hub->transform(), "Front");
    auto* rear = AddPart<MOTA_Differential>(hub->transform(), "Rear");
    gearbox->outputEvent.Add(front, &MOTA_Differential::ReceiveOutput);
    gearbox->outputEvent.Add(rear, &MOTA_Differential::ReceiveOutput);
    // The torque is divided by the number of listeners: 435 / 2 = 217.5 Nm for each differential.
    gearbox->FixedUpdate();
    EXPECT_FLOAT_EQ(front->receivedTorqueAsNM, 217.5f);
    EXPECT_FLOAT_EQ(rear->receivedTorqueAsNM, 217.5f);
}

TEST_F(GearboxTest, NoGearIndexEverFallsOutsideTheRatios) {
    gearbox->OverrideGear(9, false);
    EXPECT_EQ(gearbox->currentGear, 5);
    gearbox->OverrideGear(-3, true);
    EXPECT_EQ(gearbox->currentGear, 0);
    EXPECT_TRUE(gearbox->reverseGearEngaged);

    gearbox->gearRatios.clear();
    // Writing the field directly bypasses the clamping in OverrideGear, so the gearbox must cope
    // with an index beyond an empty list and produce no torque.
    gearbox->currentGear = 2;  // written by other code
    gearbox->transmissionType = Transmission::Automatic;
    gearbox->receivedTorqueAsNM = 100.0f;
    gearbox->FixedUpdate();
    EXPECT_FLOAT_EQ(gearbox->producedTorqueAsNM, 0.0f);
    gearbox->OverrideGear(4, false);
    EXPECT_EQ(gearbox->currentGear, 0);
    gearbox->ShiftUp();
    EXPECT_FALSE(gearbox->shiftingNow);
    EXPECT_TRUE(gearbox->GearRPMs().empty());
    // The hub derives its ratio and speeds from the gearbox in this frame, and with no ratios they
    // must come out as zero.
    world.Frame();
    EXPECT_FLOAT_EQ(hub->currentGearRatio, 0.0f);
    EXPECT_FLOAT_EQ(hub->targetWheelSpeedForCurrentGear, 0.0f);
    EXPECT_FLOAT_EQ(hub->maximumSpeed, 0.0f);
}

TEST_F(GearboxTest, GearPresetsCoverOneToEightGears) {
    gearbox->InitGears(4);
    EXPECT_EQ(gearbox->gearRatios, (std::vector<float>{2.86f, 1.62f, 1.0f, 0.72f}));
    gearbox->InitGears(9);
    EXPECT_EQ(gearbox->gearRatios.size(), 4u) << "no preset: the ratios stay";
    EXPECT_EQ(log.Errors(), 1);
    auto* engine = AddPart<MOTA_Engine>(hub->transform(), "Engine");
    // The value is the engine's maximum rpm divided by the gear's ratio, so a ratio below 1 gives
    // more than the maximum.
    EXPECT_FLOAT_EQ(gearbox->GearRPMs()[3], engine->maxEngineRPM / 0.72f);
}

}  // namespace
