/*
 * Checks the vehicle hub, which passes the player's inputs to the axles and copies the state of
 * engine, clutch, gearbox, differential and wheels into its own fields. Fields ending in _P hold
 * what the player asks for, and those ending in _V what the axles and drivetrain report back.
 * Update refreshes these copies, so a value changed on a part shows on the hub after the next
 * Update or frame. Each test adds just the parts it needs, which also covers hubs with no engine,
 * gearbox or axles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../VehicleTestSupport.h"

#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Clutch.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Differential.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"

using namespace engine;
using vehicle_test::AddAxle;
using vehicle_test::AddPart;
using vehicle_test::VehicleTest;

namespace {

// Written to float precision, because several expected values are compared within a few rounding
// steps.
constexpr float kTwoPi = 6.2831855f;

/// A floating vehicle (no gravity) whose wheels spin freely in the air.
class HubTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        hub = MakeFloatingVehicle();
        body = hub->GetComponent<Rigidbody>();
        // A round mass keeps the tests independent of the vehicle's default.
        body->SetMass(1000.0f);
        // The manager starts without axles; tests add their own.
        manager = AddPart<MOTA_Axles>(hub->transform(), "Axles");
    }
    MOTA_CarController* hub = nullptr;
    Rigidbody* body = nullptr;
    MOTA_Axles* manager = nullptr;
};

TEST_F(HubTest, WithoutControlTheInputPartsDisableBrakesDecideBrakeAndHandbrake) {
    auto* input = AddPart<MOTA_Input>(hub->transform(), "Input");
    input->applyBrakeOnDisable = false;
    input->applyHandBrakeOnDisable = true;
    // The part's inputs are all set, so a zero on the hub shows that they were not passed on.
    input->throttleInput = input->steerInput = input->clutchInput = input->nosInput = 1.0f;
    input->brakeInput = 0.5f;
    hub->canControl = false;
    hub->Update();
    EXPECT_FLOAT_EQ(hub->throttleInput_P, 0.0f);
    EXPECT_FLOAT_EQ(hub->steerInput_P, 0.0f);
    // The brake input of 0.5 is dropped too: without control the two disable flags alone decide,
    // giving 0 for the brake and a full 1 for the handbrake.
    EXPECT_FLOAT_EQ(hub->brakeInput_P, 0.0f);
    EXPECT_FLOAT_EQ(hub->handbrakeInput_P, 1.0f);
    hub->canControl = true;
    // The part kept its inputs, so they come through again as soon as control returns.
    hub->Update();
    EXPECT_FLOAT_EQ(hub->throttleInput_P, 1.0f);
    EXPECT_FLOAT_EQ(hub->brakeInput_P, 0.5f);
}

TEST_F(HubTest, VehicleInputsAverageOverTheAxlesThatCarryEachRole) {
    MOTA_Axle* front = AddAxle(manager, 1.5f, "Front");
    MOTA_Axle* rear = AddAxle(manager, -1.5f, "Rear");
    front->isSteer = front->isBrake = true;
    rear->isPower = rear->isBrake = true;
    hub->throttleInput_P = 0.8f;
    hub->brakeInput_P = 0.4f;
    // The axles copy the hub's inputs in their own Update, so they run first; the 0.2 written
    // afterwards would otherwise be overwritten.
    front->Update();
    rear->Update();
    front->brakeInput = 0.2f;  // as if the two axles disagreed
    hub->Update();
    // Only the rear axle is powered, so the mean is 0.8 / 1 and not 0.8 / 2. Both axles brake,
    // giving (0.2 + 0.4) / 2 = 0.3. A role with no axle yields 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(hub->throttleInput_V, 0.8f);
    EXPECT_FLOAT_EQ(hub->brakeInput_V, 0.3f);
    EXPECT_FLOAT_EQ(hub->handbrakeInput_V, 0.0f) << "no handbraked axle";
    EXPECT_FLOAT_EQ(hub->gearInput_V, 0.0f) << "no gearbox: the engine revs freely";
}

TEST_F(HubTest, WheelRpmIsTheMeanOfThePoweredWheelsAbsoluteSpin) {
    MOTA_Axle* rear = AddAxle(manager, -1.5f);
    rear->isPower = true;
    engine::WheelCollider* l = rear->leftWheelCollider->WheelCollider();
    engine::WheelCollider* r = rear->rightWheelCollider->WheelCollider();
    // Drive the colliders directly; the wheel parts would clear the torque each step.
    rear->leftWheelCollider->SetEnabled(false);
    rear->rightWheelCollider->SetEnabled(false);
    // The wheels turn opposite ways, so a signed mean would nearly cancel; the unequal torques
    // also make the two speeds differ.
    l->motorTorque = 400.0f;
    r->motorTorque = -420.0f;
    world.RunFor(0.5f);
    // The torque goes off before the last frame, so it no longer changes the spin that the hub and
    // the test read.
    l->motorTorque = r->motorTorque = 0.0f;
    world.Frame();
    ASSERT_GT(l->rpm(), 50.0f);
    ASSERT_LT(r->rpm(), -50.0f);
    const float R = (std::fabs(l->rpm()) + std::fabs(r->rpm())) / 2.0f;
    const float radius = (l->radius + r->radius) / 2.0f;
    // Turns per minute × circumference × 60 / 1000 gives km/h: 100 rpm on a 0.5 m wheel is about
    // 18.8.
    EXPECT_NEAR(hub->wheelRPM2Speed, R * radius * kTwoPi * 60.0f / 1000.0f, 1e-3f);
}

TEST_F(HubTest, TheMirrorTurnsWheelSpinIntoEngineRpmAndGearSpeeds) {
    MOTA_Axle* rear = AddAxle(manager, -1.5f);
    rear->isPower = true;
    auto* engine = AddPart<MOTA_Engine>(hub->transform(), "Engine");
    auto* clutch = AddPart<MOTA_Clutch>(hub->transform(), "Clutch");
    auto* gearbox = AddPart<MOTA_Gearbox>(hub->transform(), "Gearbox");
    AddPart<MOTA_Differential>(hub->transform(), "Differential");
    // The overrides hold the engine at 2000 rpm and the clutch at 0.25; otherwise both parts would
    // compute their own values during the run.
    engine->overrideEngineRPM = true;
    engine->engineRPM = 2000.0f;
    clutch->overrideClutch = true;
    clutch->OverrideInput(0.25f);
    gearbox->transmissionType = MOTA_Gearbox::TransmissionType::Manual;
    gearbox->currentGear = 2;
    engine::WheelCollider* l = rear->leftWheelCollider->WheelCollider();
    engine::WheelCollider* r = rear->rightWheelCollider->WheelCollider();
    // Unequal radii show that the hub takes their mean of 0.5 and not one wheel's value.
    l->radius = 0.4f;
    r->radius = 0.6f;
    rear->leftWheelCollider->SetEnabled(false);
    rear->rightWheelCollider->SetEnabled(false);
    l->motorTorque = r->motorTorque = 300.0f;
    world.RunFor(0.5f);
    l->motorTorque = r->motorTorque = 0.0f;
    world.Frame();
    ASSERT_GT(l->rpm(), 50.0f);

    const float R = (std::fabs(l->rpm()) + std::fabs(r->rpm())) / 2.0f;
    const float radius = (0.4f + 0.6f) / 2.0f;
    EXPECT_FLOAT_EQ(hub->gearInput_V, 1.0f);
    EXPECT_FLOAT_EQ(hub->clutchInput_V, 0.25f);
    // The factors are gear engaged, wheel rpm, final drive, gear ratio and clutch grip. At 100
    // wheel rpm this is 100 × 3.73 × 1.66 × 0.75, about 464 engine rpm.
    EXPECT_FLOAT_EQ(hub->tractionWheelRPM2EngineRPM, 1.0f * R * 3.73f * 1.66f * (1.0f - 0.25f));
    // This goes the other way, from engine to road: 2000 / 1.66 / 3.73 is about 323 wheel rpm, or
    // about 61 km/h on a 0.5 m wheel.
    EXPECT_FLOAT_EQ(hub->targetWheelSpeedForCurrentGear,
                    radius * kTwoPi * 60.0f / 1000.0f * (2000.0f / 1.66f / 3.73f));
    // Top speed uses the highest engine rpm and the last gear's ratio of 0.85, whatever gear is
    // engaged.
    EXPECT_FLOAT_EQ(hub->maximumSpeed,
                    radius * kTwoPi * (engine->maxEngineRPM / 0.85f / 3.73f * 60.0f / 1000.0f));

    // In neutral no wheel spin reaches the engine, whatever the clutch.
    gearbox->ShiftToN();
    world.Frame();
    world.Frame();
    EXPECT_FLOAT_EQ(hub->gearInput_V, 0.0f);
    EXPECT_FLOAT_EQ(hub->tractionWheelRPM2EngineRPM, 0.0f);
}

TEST_F(HubTest, TheWheelDivisorCountsTwoWheelsPerPoweredAxleUpToForty) {
    struct Case {
        int axles;
        float expectedRadius;
    };
    // Three axles give 6 × 0.4 / 6 = 0.4. With 25 axles the radii of 50 wheels sum to 20, but the
    // divisor stops at 40, so the result is 0.5.
    const Case cases[] = {{3, 0.4f}, {25, 0.4f * 50.0f / 40.0f}};
    for (const Case& c : cases) {
        MOTA_CarController* vehicle = MakeFloatingVehicle("Long");
        auto* axles = AddPart<MOTA_Axles>(vehicle->transform(), "Axles");
        for (int i = 0; i < c.axles; ++i) {
            MOTA_Axle* axle = AddAxle(axles, static_cast<float>(i));
            axle->isPower = true;
            axle->leftWheelCollider->WheelCollider()->radius = 0.4f;
            axle->rightWheelCollider->WheelCollider()->radius = 0.4f;
        }
        vehicle->Update();
        // Standing wheels: R stays as it is (0), r is divided by the wheel count.
        EXPECT_FLOAT_EQ(vehicle->wheelRPM2Speed, 0.0f);
        // With no gearbox or differential the hub works from its own default ratios, so the
        // expected value is built from its fields.
        const float perRadius = vehicle->maxEngineRPM / vehicle->lastGearRatio /
                                vehicle->differentialRatio * 60.0f / 1000.0f * kTwoPi;
        EXPECT_NEAR(vehicle->maximumSpeed, c.expectedRadius * perRadius, 1e-2f) << c.axles;
    }
}

TEST_F(HubTest, SpeedIsSignedAlongTheVehicleAndMatchesTheBody) {
    body->SetVelocity({0.0f, 0.0f, -2.0f});
    world.Frame();
    // Backward motion at 2 m/s reads as -2 × 3.6 = -7.2 km/h; absoluteSpeed drops the sign.
    EXPECT_NEAR(hub->speed, -7.2f, 1e-3f);
    EXPECT_NEAR(hub->absoluteSpeed(), 7.2f, 1e-3f);
    EXPECT_FLOAT_EQ(hub->physicalSpeed(), hub->speed);
    // After a 90 degree turn the vehicle's +Z points along the world's +X, so 3 m/s there is 10.8
    // km/h forward.
    hub->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    body->SetVelocity({3.0f, 0.0f, 0.0f});
    world.Frame();
    EXPECT_NEAR(hub->speed, 10.8f, 1e-2f) << "forward is the vehicle's own +Z";
}

TEST_F(HubTest, TheMirrorCopiesTheDrivetrainAndTheEngineSwitchNeedsAnEngine) {
    hub->SetEngine(true);  // no engine part: nothing happens
    EXPECT_FALSE(hub->engineRunning);
    auto* engine = AddPart<MOTA_Engine>(hub->transform(), "Engine");
    auto* gearbox = AddPart<MOTA_Gearbox>(hub->transform(), "Gearbox");
    auto* differential = AddPart<MOTA_Differential>(hub->transform(), "Differential");
    gearbox->transmissionType = MOTA_Gearbox::TransmissionType::Manual;
    gearbox->currentGear = 2;
    gearbox->reverseGearEngaged = true;
    engine->engineRPM = 3000.0f;
    // The override keeps the 3000 rpm from being recomputed before the hub copies it.
    engine->overrideEngineRPM = true;
    // The engine is stopped first, so that the switch-on below shows a real change.
    hub->KillEngine();
    EXPECT_FALSE(engine->engineRunning);
    hub->SetEngine(true);
    EXPECT_TRUE(engine->engineRunning);
    hub->Update();
    EXPECT_FLOAT_EQ(hub->engineRPM, 3000.0f);
    EXPECT_EQ(hub->currentGear, 2);
    // Gear index 2 has the ratio 1.66, and 0.85 belongs to the last gear.
    EXPECT_FLOAT_EQ(hub->currentGearRatio, 1.66f);
    EXPECT_FLOAT_EQ(hub->lastGearRatio, 0.85f);
    EXPECT_FLOAT_EQ(hub->differentialRatio, differential->finalDriveRatio);
    // The engaged reverse gear alone makes the direction -1, although the gear index is still 2.
    EXPECT_EQ(hub->direction, -1);
    EXPECT_TRUE(hub->reversingNow);
    EXPECT_TRUE(hub->engineRunning);
}

TEST_F(HubTest, ReEnablingReadsTheEngineStoppedUntilTheNextMirror) {
    auto* engine = AddPart<MOTA_Engine>(hub->transform(), "Engine");
    world.Frame();
    EXPECT_TRUE(hub->engineRunning);
    hub->SetEnabled(false);
    // Enabling clears the hub's copies, while the engine part itself isn't stopped. Code that
    // reads engineRunning right after enabling sees false until the next frame copies it again.
    hub->SetEnabled(true);
    EXPECT_FALSE(hub->engineRunning);
    EXPECT_FLOAT_EQ(hub->engineRPM, 0.0f);
    world.Frame();
    EXPECT_TRUE(hub->engineRunning);
    EXPECT_TRUE(engine->engineRunning);
}

TEST_F(HubTest, ThePresetIsAppliedOnePhysicsStepAfterTheCheck) {
    auto* stability = AddPart<MOTA_Stability>(hub->transform(), "Stability");
    auto* input = AddPart<MOTA_Input>(hub->transform(), "Input");
    auto* gearbox = AddPart<MOTA_Gearbox>(hub->transform(), "Gearbox");
    auto* differential = AddPart<MOTA_Differential>(hub->transform(), "Differential");
    MOTA_Axle* front = AddAxle(manager, 1.5f, "Front");
    MOTA_Axle* rear = AddAxle(manager, -1.5f, "Rear");
    const MOTA_Settings::BehaviorType& preset = *settings->SelectedBehaviorType();
    // These values start outside the preset's ranges, some too high and some too low. The preset
    // must bring each to the nearer limit, as the strength of 5 comes down to the maximum and the
    // factor of 0 goes up to the minimum.
    stability->steerHelperStrength = 5.0f;
    input->counterSteerFactor = 0.0f;
    gearbox->shiftingTime = 3.0f;
    front->antirollForce = 1.0f;
    front->steerSpeed = 9.0f;
    input->throttleInput = 1.0f;

    // The call only schedules the change; parts keep their old values until a physics step has
    // run.
    hub->CheckBehavior();
    EXPECT_FLOAT_EQ(gearbox->shiftThreshold, 0.8f) << "not before the physics step";
    world.RunFor(0.05f);
    EXPECT_FLOAT_EQ(body->angularDrag(), preset.angularDrag);
    EXPECT_FLOAT_EQ(stability->steerHelperStrength, preset.steeringHelperStrengthMaximum);
    EXPECT_FLOAT_EQ(input->counterSteerFactor, preset.counterSteeringMinimum);
    EXPECT_FLOAT_EQ(input->throttleInput, 0.0f) << "inputs reset";
    EXPECT_FLOAT_EQ(front->antirollForce, preset.antiRollMinimum);
    EXPECT_FLOAT_EQ(front->steerSpeed, preset.steeringSpeedMaximum);
    // The threshold and the angular drag are overwritten outright, not limited to a range.
    EXPECT_FLOAT_EQ(gearbox->shiftThreshold, preset.gearShiftingThreshold);
    EXPECT_FLOAT_EQ(gearbox->shiftingTime, preset.gearShiftingDelayMaximum);
    EXPECT_EQ(differential->differentialType, preset.differentialType);
    // The front axle takes the curve values ending in _F and the rear axle those ending in _R.
    EXPECT_FLOAT_EQ(front->leftWheelCollider->forwardFrictionCurve_Def.extremumSlip,
                    preset.forwardExtremumSlip_F);
    EXPECT_FLOAT_EQ(rear->rightWheelCollider->sidewaysFrictionCurve_Def.asymptoteValue,
                    preset.sidewaysAsymptoteValue_R);

    // A hub with this flag keeps its own tuning: the behaviour event below leaves the 0.5 in
    // place.
    hub->ineffectiveBehavior = true;
    gearbox->shiftThreshold = 0.5f;
    MOTA_Events::Event_OnBehaviorChanged();
    world.RunFor(0.05f);
    EXPECT_FLOAT_EQ(gearbox->shiftThreshold, 0.5f);
}

TEST_F(HubTest, IsGroundedAsksTheAxles) {
    // A hub without axles counts as not grounded.
    EXPECT_FALSE(hub->IsGrounded());
    MOTA_Axle* axle = AddAxle(manager, 0.0f);
    EXPECT_FALSE(hub->IsGrounded());
    axle->isGrounded = true;
    // The axles are asked at the time of the call, so the change shows without an Update between.
    EXPECT_TRUE(hub->IsGrounded());
}

}  // namespace
