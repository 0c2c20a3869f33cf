/*
 * Checks the engine's fuel, torque, turbo and starting logic and the clutch's engagement logic one
 * step at a time. Inputs are written straight into the hub and the parts, then Update (fuel and
 * clutch inputs) or FixedUpdate (rpm, torque and rev limit) is called by hand and the result read
 * back. Torque passes from engine to clutch through the engine's output event once a test has
 * connected them. Start-up is timed, so it runs through the simulated world instead.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Clutch.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"

using namespace engine;
using vehicle_test::AddPart;
using vehicle_test::VehicleTest;

namespace {

/// An engine and a clutch on a bare hub. The hub's fields are set by hand and the parts'
/// steps called directly, so no frame overwrites them in between.
class EngineClutchTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        hub = MakeVehicle();
        engine = AddPart<MOTA_Engine>(hub->transform(), "Engine");
        clutch = AddPart<MOTA_Clutch>(hub->transform(), "Clutch");
        world.Frame();  // a frame delta for the per-frame steps
        // Full gear input and a clutch input of 0, which means engaged, couple the engine to the
        // wheels; a clutch input of 1 would separate them.
        hub->gearInput_V = 1.0f;
        hub->clutchInput_V = 0.0f;
    }
    /// Holds the rpm where it is for one physics step: no friction, no pull from the wheels.
    void HoldRPM(float rpm) {
        engine->engineFriction = 0.0f;
        // The current and the wanted rpm must agree, or the step would move one towards the other
        // and leave the value under test.
        engine->engineRPM = engine->wantedEngineRPMRaw = rpm;
        engine->engineVelocity = 0.0f;
        hub->tractionWheelRPM2EngineRPM = rpm;
        engine->fuelInput = 0.0f;
    }
    MOTA_CarController* hub = nullptr;
    MOTA_Engine* engine = nullptr;
    MOTA_Clutch* clutch = nullptr;
};

TEST_F(EngineClutchTest, IdleFuelFallsLinearlyToZeroAtAThirdAboveIdle) {
    const std::pair<float, float> table[] = {
        {0.0f, 1.0f}, {500.0f, 0.5f}, {1000.0f, 0.0f}, {2000.0f, 0.0f}};
    // The rows fit 1 - rpm / 1000, held at zero from 1000 rpm up: 500 rpm gives 0.5. The throttle
    // is untouched, so the total fuel input equals the idle share.
    for (auto [rpm, idle] : table) {
        engine->engineRPM = rpm;
        engine->Update();
        EXPECT_FLOAT_EQ(engine->idleInput, idle) << rpm;
        EXPECT_FLOAT_EQ(engine->fuelInput, idle) << rpm;
    }
}

TEST_F(EngineClutchTest, AStoppedEngineTakesNoFuelMakesNoTorqueAndSpinsDown) {
    engine->engineRunning = false;
    engine->engineRPM = engine->wantedEngineRPMRaw = 3000.0f;
    // Full throttle shows that it is the stopped engine, not a missing request, that keeps the
    // fuel at zero.
    hub->throttleInput_P = 1.0f;
    hub->clutchInput_V = 1.0f;  // disengaged: nothing drags it along
    engine->Update();
    EXPECT_FLOAT_EQ(engine->fuelInput, 0.0f);
    EXPECT_FLOAT_EQ(engine->idleInput, 0.0f);
    engine->FixedUpdate();
    // The drop is friction times maximum rpm times 0.02, the length in seconds of one physics
    // step.
    EXPECT_FLOAT_EQ(engine->producedTorqueAsNM, 0.0f);
    EXPECT_FLOAT_EQ(engine->wantedEngineRPMRaw,
                    3000.0f - engine->engineFriction * engine->maxEngineRPM * 0.02f);
}

TEST_F(EngineClutchTest, TheRevLimiterCutsFuelFromNinetySevenAndAHalfPercent) {
    hub->throttleInput_P = 1.0f;
    // The two values sit on either side of the limit: 6825 is 97.5 percent of 7000 rpm, and the
    // limit itself already counts as reached.
    for (auto [rpm, cut] : {std::pair{6824.0f, false}, std::pair{6825.0f, true}}) {
        HoldRPM(rpm);
        // FixedUpdate decides the cut and Update applies it to the fuel, so the order matters: the
        // other way round, Update would still see the flag from the previous rpm.
        engine->FixedUpdate();
        EXPECT_EQ(engine->cutFuel, cut) << rpm;
        engine->Update();
        EXPECT_FLOAT_EQ(engine->fuelInput, cut ? 0.0f : 1.0f) << rpm;
    }
}

TEST_F(EngineClutchTest, TurboBoostsFromHalfRevsAndBlowsOffWhenTheThrottleCloses) {
    engine->turboCharged = true;
    engine->overrideEngineRPM = true;
    // Three quarters of maximum rpm is halfway between half and full revs, where the boost is
    // expected to be 6 psi. That boost raises the torque by 37.5 percent, hence the factor 1.375
    // below.
    engine->engineRPM = 0.75f * engine->maxEngineRPM;
    engine->fuelInput = 1.0f;
    // With the wheels slower than the engine, the overrun reduction stays out of the torque and
    // the turbo's share can be measured alone.
    hub->tractionWheelRPM2EngineRPM = 0.0f;
    engine->FixedUpdate();
    EXPECT_FLOAT_EQ(engine->turboChargePsi, 6.0f);
    EXPECT_FALSE(engine->turboBlowOut);
    const float base = engine->NMCurve.Evaluate(engine->engineRPM) * engine->maximumTorqueAsNM;
    EXPECT_NEAR(engine->producedTorqueAsNM, base * 1.375f, 1e-3f);

    // Cutting the fuel takes the boost from 6 to 0 in one step, and that fall raises the blow-out
    // flag. The next step goes from 0 to 0, so the flag clears again and marks a single step.
    engine->fuelInput = 0.0f;
    engine->FixedUpdate();
    EXPECT_TRUE(engine->turboBlowOut);
    EXPECT_FLOAT_EQ(engine->turboChargePsi, 0.0f);
    engine->FixedUpdate();
    EXPECT_FALSE(engine->turboBlowOut) << "boost no longer falls";
}

TEST_F(EngineClutchTest, TorqueFadesAsTheWheelsOverrunTheEngine) {
    engine->overrideEngineRPM = true;
    engine->engineRPM = 3000.0f;
    engine->fuelInput = 1.0f;
    // The torque is scaled by how far the wheel-driven rpm exceeds the engine's, as a share of
    // maximum rpm: a quarter leaves half the torque and a half leaves none. Fixing the engine rpm
    // keeps the curve value the same in both steps.
    hub->tractionWheelRPM2EngineRPM = 3000.0f + 0.25f * engine->maxEngineRPM;
    engine->FixedUpdate();
    const float full = engine->NMCurve.Evaluate(3000.0f) * engine->maximumTorqueAsNM;
    EXPECT_NEAR(engine->producedTorqueAsNM, 0.5f * full, 1e-3f);
    hub->tractionWheelRPM2EngineRPM = 3000.0f + 0.5f * engine->maxEngineRPM;
    engine->FixedUpdate();
    EXPECT_FLOAT_EQ(engine->producedTorqueAsNM, 0.0f);
}

TEST_F(EngineClutchTest, AMultiplierScalesOneStepOnlyAndTheOutputReachesTheClutch) {
    engine->outputEvent.Add(clutch, &MOTA_Clutch::ReceiveOutput);
    engine->overrideEngineRPM = true;
    engine->engineRPM = 4500.0f;
    engine->fuelInput = 1.0f;
    hub->tractionWheelRPM2EngineRPM = 0.0f;
    // The factor is used up by the next physics step: at 4500 rpm the engine delivers 300 Nm, so
    // the first step sends 600 and the second 300 again.
    engine->Multiply(2.0f);
    engine->FixedUpdate();
    EXPECT_FLOAT_EQ(clutch->receivedTorqueAsNM, 600.0f);
    engine->FixedUpdate();
    EXPECT_FLOAT_EQ(clutch->receivedTorqueAsNM, 300.0f);
    // The clutch passes on the engaged part of what it received: 300 * (1 - 0.25) = 225 Nm.
    clutch->clutchInput = 0.25f;
    clutch->FixedUpdate();
    EXPECT_FLOAT_EQ(clutch->producedTorqueAsNM, 225.0f);
}

TEST_F(EngineClutchTest, TheOneSecondStartIgnoresRepeatsAndAStopDuringItWins) {
    engine->engineRunning = false;
    engine->StartEngine();
    EXPECT_TRUE(engine->engineStarting);
    EXPECT_FALSE(engine->engineRunning);
    world.RunFor(0.5f);
    engine->StartEngine();  // ignored while starting
    // The total is 1.05 s since the first call. Had the second call restarted the second, the
    // engine would still be starting here.
    world.RunFor(0.55f);
    EXPECT_TRUE(engine->engineRunning);
    EXPECT_FALSE(engine->engineStarting);

    for (bool throughHub : {false, true}) {
        engine->engineRunning = false;
        engine->StartEngine();
        world.RunFor(0.5f);
        if (throughHub) {
            hub->KillEngine();
        } else {
            engine->StopEngine();
        }
        // This runs to 1.5 s after the start was requested, well past the point where a start that
        // had survived the stop would have set the engine running.
        world.RunFor(1.0f);
        EXPECT_FALSE(engine->engineRunning) << throughHub;
        EXPECT_FALSE(engine->engineStarting) << throughHub;
    }
}

TEST_F(EngineClutchTest, TheAutomaticClutchFollowsRpmSpeedThrottleShiftAndHandbrake) {
    struct Case {
        const char* what;
        float rpm, throttle, speed, handbrake;
        bool shifting;
        float raw;
    };
    // A raw value of 1 means disengaged and 0 engaged. The rows come in pairs around a condition:
    // without throttle the car's speed decides, while the handbrake opens the clutch at 0.75 but
    // not at 0.7.
    const Case cases[] = {
        {"below engage rpm", 900.0f, 1.0f, 50.0f, 0.0f, false, 1.0f},
        {"standing without throttle", 2000.0f, 0.05f, 8.0f, 0.0f, false, 1.0f},
        {"rolling without throttle", 2000.0f, 0.05f, 30.0f, 0.0f, false, 0.0f},
        {"pulling away", 2000.0f, 0.5f, 0.0f, 0.0f, false, 0.0f},
        {"shifting", 2000.0f, 0.5f, 30.0f, 0.0f, true, 1.0f},
        {"handbrake pulled", 2000.0f, 0.5f, 30.0f, 0.75f, false, 1.0f},
        {"handbrake touched", 2000.0f, 0.5f, 30.0f, 0.7f, false, 0.0f},
    };
    for (const Case& c : cases) {
        hub->engineRPM = c.rpm;
        hub->throttleInput_V = c.throttle;
        hub->speed = c.speed;
        hub->handbrakeInput_V = c.handbrake;
        hub->shiftingNow = c.shifting;
        clutch->Update();
        EXPECT_FLOAT_EQ(clutch->clutchInputRaw, c.raw) << c.what;
    }
}

TEST_F(EngineClutchTest, TheClutchDropsAtOnceBelowHalfEngageRpmAndSnapsAtItsEnds) {
    // Starting fully engaged shows that the move to 1 happens within one update, without the
    // gradual approach seen in the second half.
    clutch->clutchInput = 0.0f;
    hub->engineRPM = 400.0f;
    clutch->Update();
    EXPECT_FLOAT_EQ(clutch->clutchInput, 1.0f);

    hub->engineRPM = 3000.0f;
    hub->throttleInput_V = 1.0f;
    hub->speed = 40.0f;
    float previous = clutch->clutchInput;
    int frames = 0;
    // The frame cap turns a clutch that creeps towards zero without reaching it into a failed
    // expectation instead of an endless loop.
    while (clutch->clutchInput > 0.0f && frames < 200) {
        clutch->Update();
        EXPECT_LE(clutch->clutchInput, previous) << "no overshoot";
        previous = clutch->clutchInput;
        ++frames;
    }
    EXPECT_FLOAT_EQ(clutch->clutchInput, 0.0f) << "snapped to fully engaged";
    EXPECT_LT(frames, 90) << "about four times the inertia";
}

TEST_F(EngineClutchTest, AManualClutchFollowsThePlayersPedal) {
    clutch->automaticClutch = false;
    hub->engineRPM = 3000.0f;
    hub->clutchInput_P = 1.7f;
    clutch->Update();
    EXPECT_FLOAT_EQ(clutch->clutchInputRaw, 1.0f) << "clamped";
    clutch->overrideClutch = true;
    // With the override set, the given value becomes the clutch input at once and the pedal, still
    // at 1.7, no longer counts.
    clutch->OverrideInput(0.3f);
    clutch->Update();
    EXPECT_FLOAT_EQ(clutch->clutchInput, 0.3f);
}

}  // namespace
