/*
 * Checks how torque, braking, steering and anti-roll pass from a differential through an axle to
 * its two wheels and on to the engine's wheel colliders. The fixture builds one axle on a vehicle
 * without gravity, and most tests write inputs into a part, call its FixedUpdate once and read the
 * result one stage further down. Torques, brakes and cuts added to a wheel pile up until that
 * wheel's own step hands them to the collider and clears them, so the order of adding, stepping
 * and reading matters.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"

#include "engine/core/Time.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Differential.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"

using namespace engine;
using vehicle_test::AddAxle;
using vehicle_test::AddPart;
using vehicle_test::VehicleTest;
using Type = MOTA_Differential::DifferentialType;

namespace {

/// One axle with two wheels on a bare hub; steps are called directly.
class AxleWheelTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        hub = MakeFloatingVehicle();
        manager = AddPart<MOTA_Axles>(hub->transform(), "Axles");
        axle = AddAxle(manager, 1.2f);
        left = axle->leftWheelCollider.get();
        right = axle->rightWheelCollider.get();
        differential = AddPart<MOTA_Differential>(hub->transform(), "Differential");
        // The differential writes its output to this axle, so it has to be connected before the
        // first step.
        differential->connectedAxle = axle;
    }
    MOTA_CarController* hub = nullptr;
    MOTA_Axles* manager = nullptr;
    MOTA_Axle* axle = nullptr;
    MOTA_WheelCollider* left = nullptr;
    MOTA_WheelCollider* right = nullptr;
    MOTA_Differential* differential = nullptr;
};

TEST_F(AxleWheelTest, TheFourDifferentialsSplitByTheWheelsSpeedDifference) {
    struct Case {
        Type type;
        float leftRPM, rightRPM;
        float left, right;
    };
    // Open gives all torque to the slower wheel and Limited only shifts the split, here to 40:60.
    // FullLocked gives everything to the right wheel even at equal speeds. Two standing wheels
    // share evenly, which covers a speed sum of zero.
    const Case cases[] = {
        {Type::Open, 300.0f, 100.0f, 0.0f, 1000.0f},
        {Type::Open, 100.0f, 300.0f, 1000.0f, 0.0f},
        {Type::Limited, 300.0f, 100.0f, 400.0f, 600.0f},
        {Type::FullLocked, 200.0f, 200.0f, 0.0f, 1000.0f},
        {Type::FullLocked, 300.0f, 100.0f, 0.0f, 1000.0f},
        {Type::Direct, 300.0f, 100.0f, 500.0f, 500.0f},
        {Type::Open, 0.0f, 0.0f, 500.0f, 500.0f},
    };
    // A ratio of 1 keeps the total at the 1000 N·m received, so the expected outputs read directly
    // as shares.
    differential->finalDriveRatio = 1.0f;
    differential->receivedTorqueAsNM = 1000.0f;
    for (const Case& c : cases) {
        differential->differentialType = c.type;
        differential->Split(c.leftRPM, c.rightRPM);
        EXPECT_NEAR(differential->outputLeft, c.left, 1e-3f) << static_cast<int>(c.type);
        EXPECT_NEAR(differential->outputRight, c.right, 1e-3f) << static_cast<int>(c.type);
    }
}

TEST_F(AxleWheelTest, TheDifferentialDrivesItsAxleAndIgnoresTorqueWhenOverridden) {
    differential->receivedTorqueAsNM = 100.0f;
    differential->differentialType = Type::Direct;
    differential->FixedUpdate();
    EXPECT_TRUE(axle->isPower);
    // The default final drive of 3.73 turns 100 N·m into 373, and Direct gives each side half:
    // 186.5.
    EXPECT_FLOAT_EQ(axle->producedMotorTorqueNM_Left, 186.5f);
    differential->overrideDifferential = true;
    MOTA_Output output;
    output.NM = 999.0f;
    // While overridden, the differential drops what the drivetrain sends: the 999 is ignored and
    // the earlier 100 stays.
    differential->ReceiveOutput(output);
    EXPECT_FLOAT_EQ(differential->receivedTorqueAsNM, 100.0f);
    differential->OverrideDifferential(10.0f, 30.0f);
    // An override sets the two sides directly, and the produced torque is their sum, 10 + 30 = 40,
    // without the final drive ratio.
    EXPECT_FLOAT_EQ(differential->producedTorqueAsNM, 40.0f);
    EXPECT_FLOAT_EQ(axle->producedMotorTorqueNM_Right, 30.0f);
    differential->connectedAxle.reset();
    differential->overrideDifferential = false;
    differential->FixedUpdate();  // no axle: nothing happens
    differential->OverrideDifferential(1.0f, 2.0f);
}

TEST_F(AxleWheelTest, SteeringReachesFullLockAtThreeDegreesPerStep) {
    axle->steerInput = 1.0f;
    int steps = 0;
    // The cap of 100 steps ends the loop if the angle stops growing, so a failure shows as a wrong
    // count and not as a hang.
    while (axle->steerAngle < axle->maxSteerAngle && steps < 100) {
        axle->FixedUpdate();
        ++steps;
    }
    // Thirteen steps of 3 degrees reach 39; the fourteenth would reach 42 and is held at the 40
    // degree limit.
    EXPECT_EQ(steps, 14);
    EXPECT_FLOAT_EQ(axle->steerAngle, 40.0f);
}

TEST_F(AxleWheelTest, AntiRollPushesOnlyTheGroundedWheelsAndNeedsTwoContacts) {
    Rigidbody* body = hub->GetComponent<Rigidbody>();
    body->SetMass(1000.0f);
    // With rotation frozen, a force at one wheel's mount can't turn the body, so its whole effect
    // shows in the vertical velocity.
    body->SetFreezeRotation(true);
    // The contacts are written by hand: neither the wheels' nor the axle's own step runs.
    left->SetEnabled(false);
    right->SetEnabled(false);
    axle->SetEnabled(false);
    GameObject* kerb = GameObject::Create("Kerb");
    kerb->transform()->SetPosition({0.0f, -100.0f, 0.0f});
    // Only the collider's presence matters: a hit without one marks a wheel that has never touched
    // anything. The kerb lies 100 m down, out of reach.
    auto* kerbCollider = kerb->AddComponent<BoxCollider>();
    // 0.6 m below the mount with a 0.5 m wheel and 0.3 m of travel: a third of the way out.
    auto contact = [&](MOTA_WheelCollider* wheel, bool grounded, bool everTouched) {
        wheel->isGrounded = grounded;
        wheel->wheelHit = {};
        if (!everTouched) return;
        wheel->wheelHit.collider = kerbCollider;
        wheel->wheelHit.point = wheel->transform()->position() + Vector3{0.0f, -0.6f, 0.0f};
    };
    struct Case {
        const char* what;
        bool leftGrounded, rightGrounded, rightEverTouched;
        float upwardForce;  ///< N on the body
    };
    // Travel is (0.6 - 0.5) / 0.3 = 1/3 for the grounded wheel and 1 for the one in the air. The
    // difference of 2/3 scales the anti-roll force; two level wheels differ by 0 and get none.
    const float pull = (1.0f - 1.0f / 3.0f) * axle->antirollForce;
    const Case cases[] = {
        {"both down, level", true, true, true, 0.0f},
        {"right wheel in the air: its travel counts as full", true, false, true, pull},
        {"left wheel in the air", false, true, true, pull},
        {"both in the air", false, false, true, 0.0f},
        {"a wheel that never touched the ground", true, true, false, 0.0f},
    };
    for (const Case& c : cases) {
        // The body keeps its velocity between cases, so it is zeroed for each one to start from
        // rest.
        body->SetVelocity(Vector3::zero());
        contact(left, c.leftGrounded, true);
        contact(right, c.rightGrounded, c.rightEverTouched);
        // Called once by hand, so the force acts for a single physics step although the world then
        // runs longer. The expected speed is therefore force / mass × one fixed step.
        axle->FixedUpdate();
        world.RunFor(0.05f);
        EXPECT_NEAR(body->velocity().y, c.upwardForce / 1000.0f * Time::fixedDeltaTime(), 1e-4f)
            << c.what;
    }
}

TEST_F(AxleWheelTest, TheHandbrakeActsFromAFifthAndParkHoldsWithFullTorque) {
    axle->isHandbrake = true;
    axle->handbrakeMultiplier = 0.5f;
    axle->handbrakeInput = 0.1f;
    axle->FixedUpdate();
    EXPECT_FLOAT_EQ(left->brakeTorque, 0.0f);
    axle->handbrakeInput = 0.2f;
    axle->FixedUpdate();
    // The product is 175 N·m. The wheel's handbrakeInput below is that torque divided by 1000,
    // hence 0.175.
    EXPECT_FLOAT_EQ(left->brakeTorque, 3500.0f * 0.5f * 0.2f * 0.5f);
    EXPECT_FLOAT_EQ(left->handbrakeInput, 0.175f);

    // The wheels' own steps haven't run, so the handbrake torque is still stored and would add to
    // the park torque.
    left->brakeTorque = right->brakeTorque = 0.0f;
    axle->isHandbrake = false;
    axle->isBrake = true;
    axle->brakeMultiplier = 0.25f;
    axle->brakeInput = 0.0f;
    auto* gearbox = AddPart<MOTA_Gearbox>(hub->transform(), "Gearbox");
    gearbox->transmissionType = MOTA_Gearbox::TransmissionType::Automatic_DNRP;
    gearbox->automaticGearSelector = MOTA_Gearbox::SemiAutomaticDNRPGear::P;
    axle->FixedUpdate();
    // Park gives 3500 × 0.5 = 1750 N·m although the brake input is 0, and the axle's brake
    // multiplier of 0.25 does not reduce it.
    EXPECT_FLOAT_EQ(left->brakeTorque, 1750.0f);
    EXPECT_FLOAT_EQ(right->brakeTorque, 1750.0f);
}

TEST_F(AxleWheelTest, MotorTorqueCutsNeverReverseTheDrive) {
    struct Case {
        const char* what;
        float torque, esp, tcs, slipSideways, slipForward, expected;
    };
    // A cut takes torque × strength × slip: 100 × 0.5 × 0.4 leaves 80. With strength 4 and slip
    // 0.5 the cut would be 200, more than the drive, so the result stops at 0. A slip of 0.03 is
    // too small for TCS to act, and a reverse torque as weak as -0.5 becomes 0.
    const Case cases[] = {
        {"reversing", -200.0f, 0, 0, 0, 0, -200.0f},
        {"below the reverse guard", -0.5f, 0, 0, 0, 0, 0.0f},
        {"ESP", 100.0f, 0.5f, 0, 0.4f, 0, 80.0f},
        {"TCS below its slip", 100.0f, 0, 1.0f, 0, 0.03f, 100.0f},
        {"TCS", 100.0f, 0, 0.5f, 0, 0.4f, 80.0f},
        {"TCS past the whole torque", 100.0f, 0, 4.0f, 0, 0.5f, 0.0f},
    };
    engine::WheelCollider* collider = left->WheelCollider();
    for (const Case& c : cases) {
        left->AddMotorTorque(c.torque);
        left->CutTractionESP(c.esp);
        left->CutTractionTCS(c.tcs);
        left->wheelSlipAmountSideways = c.slipSideways;
        left->wheelSlipAmountForward = c.slipForward;
        left->FixedUpdate();
        EXPECT_NEAR(collider->motorTorque, c.expected, 1e-4f) << c.what;
        // Torque and cut are cleared by the step, so the next case starts empty and a part that
        // stops sending stops driving the wheel.
        EXPECT_FLOAT_EQ(left->motorTorque, 0.0f) << "consumed: " << c.what;
        EXPECT_FLOAT_EQ(left->cutTractionTCS, 0.0f) << c.what;
    }
}

TEST_F(AxleWheelTest, ABSCutsTheBrakeAndAHardHandbrakeSoftensTheSideGrip) {
    engine::WheelCollider* collider = left->WheelCollider();
    left->AddBrakeTorque(1000.0f);
    left->CutBrakeABS(0.3f);
    left->FixedUpdate();
    // A cut of 0.3 leaves 1000 × (1 - 0.3) = 700.
    EXPECT_FLOAT_EQ(collider->brakeTorque, 700.0f);
    EXPECT_FLOAT_EQ(left->cutBrakeABS, 0.0f);

    // No axle has run yet: the wheel takes the axle's initial factor of 1.
    ASSERT_FALSE(left->connectedAxle);
    left->AddHandbrakeTorque(2000.0f);
    // 2000 / 1000 would be 2, so the input is held at 1.
    EXPECT_FLOAT_EQ(left->handbrakeInput, 1.0f);
    left->FixedUpdate();
    EXPECT_FLOAT_EQ(collider->sidewaysFriction.stiffness,
                    grounds->frictions[0].sidewaysStiffness * 0.8f);
    EXPECT_FLOAT_EQ(collider->brakeTorque, 2000.0f);
    EXPECT_FLOAT_EQ(left->handbrakeInput, 0.0f);
}

TEST_F(AxleWheelTest, TheInnerWheelOfATurnSteersMoreThanTheOuterOne) {
    struct Case {
        MOTA_WheelCollider* wheel;
        float steering, angle;
    };
    // A positive angle turns right, so the right wheel is the inner one and gets more than the
    // requested 10 degrees, the left one less. With the sign reversed the roles swap and the
    // amounts stay the same.
    const Case cases[] = {{right, 10.0f, 11.530f},
                          {left, 10.0f, 9.211f},
                          {left, -10.0f, -11.530f},
                          {right, -10.0f, -9.211f},
                          {right, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        c.wheel->ApplySteering(c.steering);
        EXPECT_NEAR(c.wheel->WheelCollider()->steerAngle, c.angle, 1e-3f) << c.steering;
    }
}

TEST_F(AxleWheelTest, ADisabledWheelColliderIgnoresWhatIsAdded) {
    // It is the engine's collider that is switched off here, not the wheel part; the part's
    // methods check it before storing anything.
    left->WheelCollider()->SetEnabled(false);
    left->AddMotorTorque(100.0f);
    left->AddBrakeTorque(100.0f);
    left->AddHandbrakeTorque(100.0f);
    left->CutBrakeABS(0.5f);
    left->ApplySteering(20.0f);
    left->Deflate();
    EXPECT_FLOAT_EQ(left->motorTorque, 0.0f);
    EXPECT_FLOAT_EQ(left->brakeTorque, 0.0f);
    EXPECT_FLOAT_EQ(left->cutBrakeABS, 0.0f);
    EXPECT_FLOAT_EQ(left->WheelCollider()->steerAngle, 0.0f);
    EXPECT_FALSE(left->deflated);
}

TEST_F(AxleWheelTest, DeflatingTwiceChangesNothingAndInflatingRestoresTheFirstRadius) {
    engine::WheelCollider* collider = left->WheelCollider();
    collider->radius = 0.5f;
    left->Deflate();
    EXPECT_TRUE(left->deflated);
    EXPECT_FLOAT_EQ(collider->radius, 0.4f);
    // A second reduction would give 0.32 and could replace the remembered 0.5 with 0.4, so a wheel
    // already deflated is left alone.
    left->Deflate();
    EXPECT_FLOAT_EQ(collider->radius, 0.4f);
    left->Inflate();
    EXPECT_FALSE(left->deflated);
    EXPECT_FLOAT_EQ(collider->radius, 0.5f);
    // Inflating a wheel that isn't deflated also leaves the radius alone.
    left->Inflate();
    EXPECT_FLOAT_EQ(collider->radius, 0.5f);
}

TEST_F(AxleWheelTest, APresetWritesBothCurvesWithZeroStiffnessUntilTheNextStep) {
    // The arguments are extremum slip, extremum value, asymptote slip and asymptote value. They go
    // to the working curve and to the default curve behind it.
    left->SetFrictionCurvesForward(0.3f, 1.2f, 0.7f, 0.9f);
    EXPECT_FLOAT_EQ(left->forwardFrictionCurve.extremumValue, 1.2f);
    EXPECT_FLOAT_EQ(left->forwardFrictionCurve_Def.asymptoteSlip, 0.7f);
    EXPECT_FLOAT_EQ(left->forwardFrictionCurve.stiffness, 0.0f);
    left->FixedUpdate();
    EXPECT_FLOAT_EQ(left->WheelCollider()->forwardFriction.extremumValue, 1.2f);
    // The step fills in the stiffness of the ground, here the first friction entry because the
    // wheel hangs in the air.
    EXPECT_FLOAT_EQ(left->WheelCollider()->forwardFriction.stiffness,
                    grounds->frictions[0].forwardStiffness);
}

TEST_F(AxleWheelTest, AWheelWithoutModelDisablesItself) {
    GameObject* wheel = GameObject::Create("Bare Wheel", axle->transform());
    wheel->AddComponent<engine::WheelCollider>();
    // The check runs while the component is being added to the active object, so no frame is
    // needed before the wheel reads as disabled.
    auto* part = wheel->AddComponent<MOTA_WheelCollider>();
    EXPECT_FALSE(part->enabled());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Wheel model is not selected for Bare Wheel. Disabling this "
                             "wheelcollider."));
}

}  // namespace
