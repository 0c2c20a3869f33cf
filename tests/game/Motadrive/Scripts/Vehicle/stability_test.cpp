/*
 * Checks the driving aids of the stability part: ABS, TCS, ESP, the steering and traction helpers,
 * the angular drag and the drift limiter. The fixture builds a floating vehicle with a steered
 * front axle and a driven rear axle and runs one frame so that the part finds them. Each test then
 * writes slips, velocities or flags into the wheels and body and calls a single aid. No frame runs
 * between writing and calling, so physics cannot replace the values.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"

using namespace engine;
using vehicle_test::AddAxle;
using vehicle_test::AddPart;
using vehicle_test::VehicleTest;

namespace {

/// A two-axle vehicle in the air (no gravity) with its stability part started; the aids are
/// called directly on slips written into the wheels.
class StabilityTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        hub = MakeFloatingVehicle();
        body = hub->GetComponent<Rigidbody>();
        auto* manager = AddPart<MOTA_Axles>(hub->transform(), "Axles");
        front = AddAxle(manager, 1.4f, "Front");
        rear = AddAxle(manager, -1.6f, "Rear");
        // Both axles brake, so ABS and ESP can act on either, but only the rear is driven and open
        // to TCS.
        front->isBrake = front->isSteer = true;
        rear->isBrake = rear->isPower = true;
        // Equal, round torques keep the expected ESP values easy to work out.
        front->maxBrakeTorque = rear->maxBrakeTorque = 1000.0f;
        stability = AddPart<MOTA_Stability>(hub->transform(), "Stability");
        world.Frame();
        ASSERT_TRUE(stability->enabled());
        // The helpers and ESP depend on which axle counts as the front, so no test goes on if the
        // wrong one was picked.
        ASSERT_EQ(stability->frontAxle.get(), front);
    }
    static void Slip(MOTA_Axle* axle, float forward, float sideways) {
        for (MOTA_WheelCollider* w :
             {axle->leftWheelCollider.get(), axle->rightWheelCollider.get()}) {
            w->wheelSlipAmountForward = forward;
            w->wheelSlipAmountSideways = sideways;
            // Brake torque and cuts are cleared too, because the cases of a test share one vehicle
            // and a result from the case before would otherwise remain.
            w->brakeTorque = 0.0f;
            w->cutBrakeABS = w->cutTractionTCS = 0.0f;
        }
    }
    MOTA_CarController* hub = nullptr;
    Rigidbody* body = nullptr;
    MOTA_Axle* front = nullptr;
    MOTA_Axle* rear = nullptr;
    MOTA_Stability* stability = nullptr;
};

TEST_F(StabilityTest, AbsReleasesOnlyAWheelThatLocksUnderTheBrake) {
    struct Case {
        float forwardSlip, brake;
        bool engaged;
    };
    // The rows fit the size of the slip times the brake: 0.5 x 1 and 0.35 x 1 engage, while 0.5 x
    // 0.5 = 0.25, 0.2 x 1 and 0.9 x 0 do not. The sign of the slip plays no part.
    for (const Case c : {Case{-0.5f, 1.0f, true}, Case{-0.5f, 0.5f, false}, Case{0.35f, 1.0f, true},
                         Case{0.2f, 1.0f, false}, Case{-0.9f, 0.0f, false}}) {
        Slip(front, c.forwardSlip, 0.0f);
        // The rear brakes just as hard but does not slip, so its wheels must stay untouched while
        // the front is released.
        Slip(rear, 0.0f, 0.0f);
        front->brakeInput = c.brake;
        rear->brakeInput = c.brake;
        stability->UpdateABS();
        EXPECT_EQ(stability->ABSEngaged, c.engaged) << c.forwardSlip << " " << c.brake;
        EXPECT_FLOAT_EQ(front->leftWheelCollider->cutBrakeABS, c.engaged ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(rear->rightWheelCollider->cutBrakeABS, 0.0f);
    }
}

TEST_F(StabilityTest, TcsCutsASpinningDrivenWheelInTheWayOfTravel) {
    struct Case {
        int direction;
        float forwardSlip;
        bool engaged;
    };
    // Here the sign counts: slip times direction must be large enough. In reverse -0.35 x -1 =
    // 0.35 engages, while 0.6 x -1 is negative and does not.
    for (const Case c : {Case{1, 0.4f, true}, Case{1, 0.3f, false}, Case{1, -0.6f, false},
                         Case{-1, -0.35f, true}, Case{-1, 0.6f, false}}) {
        hub->direction = c.direction;
        Slip(rear, c.forwardSlip, 0.0f);
        // The front gets the same slip, so only the missing drive can keep it from being cut.
        Slip(front, c.forwardSlip, 0.0f);
        stability->UpdateTCS();
        EXPECT_EQ(stability->TCSEngaged, c.engaged) << c.direction << " " << c.forwardSlip;
        EXPECT_FLOAT_EQ(rear->leftWheelCollider->cutTractionTCS, c.engaged ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(front->leftWheelCollider->cutTractionTCS, 0.0f) << "not powered";
    }
}

TEST_F(StabilityTest, EspBrakesEachAxleByTheOtherAxlesSlip) {
    // Front beyond the threshold, the rear sliding to the right: only the front right brakes.
    Slip(front, 0.0f, 0.3f);
    Slip(rear, 0.0f, 0.2f);
    stability->UpdateESP();
    EXPECT_TRUE(stability->ESPEngaged);
    EXPECT_FLOAT_EQ(front->leftWheelCollider->brakeTorque, 0.0f);
    // The rear wheels' slips add up to 0.2 + 0.2 = 0.4, which gives a torque of 20. The positive
    // sum picks the right wheel.
    EXPECT_FLOAT_EQ(front->rightWheelCollider->brakeTorque, 0.4f * 1000.0f * 0.5f * 0.1f);
    EXPECT_FLOAT_EQ(rear->leftWheelCollider->brakeTorque, 0.0f);
    EXPECT_FLOAT_EQ(rear->rightWheelCollider->brakeTorque, 0.0f);
    // The rear sliding, the front slipping left: the rear left brakes.
    Slip(front, 0.0f, -0.1f);
    Slip(rear, 0.0f, 0.4f);
    stability->UpdateESP();
    // The front slips add up to -0.2, so the left wheel brakes with a torque of 10. Slip has
    // cleared the earlier 20 beforehand.
    EXPECT_FLOAT_EQ(rear->leftWheelCollider->brakeTorque, 0.2f * 1000.0f * 0.5f * 0.1f);
    EXPECT_FLOAT_EQ(rear->rightWheelCollider->brakeTorque, 0.0f);
    // A slip of 0.1 on both axles stays under the threshold, and the flag from the call before
    // must go out again.
    Slip(front, 0.0f, 0.1f);
    Slip(rear, 0.0f, 0.1f);
    stability->UpdateESP();
    EXPECT_FALSE(stability->ESPEngaged);
}

TEST_F(StabilityTest, TractionHelperLoosensTheFrontOnlyWhenSteeringIntoTheSlide) {
    front->steerAngle = -10.0f;
    body->SetVelocity({-2.0f, 0.0f, 10.0f});  // drifting left, nose right of the heading
    body->SetAngularVelocity({0.0f, 2.0f, 0.0f});
    for (MOTA_WheelCollider* w : {front->leftWheelCollider.get(), rear->leftWheelCollider.get()})
        w->isGrounded = true;
    // The vehicle floats, so no wheel touches anything and contact has to be written in by hand.
    front->isGrounded = true;
    stability->TractionHelper();
    // Opposite signs of slide angle and steering angle are what the helper takes as steering into
    // the slide.
    EXPECT_LT(stability->angle * front->steerAngle, 0.0f);
    // The 2 is the yaw rate set above, so the front keeps 0.8 of its sideways stiffness.
    EXPECT_NEAR(front->tractionHelpedSidewaysStiffness, 1.0f - 0.1f * 2.0f, 1e-4f);
    // Steering the other way must bring the stiffness back to 1, not leave the 0.8 of the last
    // call.
    front->steerAngle = 10.0f;
    stability->TractionHelper();
    EXPECT_FLOAT_EQ(front->tractionHelpedSidewaysStiffness, 1.0f);
}

TEST_F(StabilityTest, HelpersWithoutAFrontAxleOrOnAKinematicBodySkip) {
    front->isGrounded = true;
    body->SetIsKinematic(true);
    body->SetVelocity({3.0f, 0.0f, 0.0f});
    // The front axle is still there at this point, so only the kinematic body can make the helper
    // skip.
    stability->SteerHelper();
    stability->frontAxle.reset();  // as on a one-axle vehicle
    body->SetIsKinematic(false);
    // Set again after the switch, so the check at the end does not depend on what the kinematic
    // phase did to the velocity.
    body->SetVelocity({3.0f, 0.0f, 0.0f});
    stability->SteerHelper();
    stability->TractionHelper();
    stability->UpdateESP();
    EXPECT_FLOAT_EQ(body->velocity().x, 3.0f);
    EXPECT_FALSE(stability->ESPEngaged);
}

TEST_F(StabilityTest, AngularDragAndDriftLimiter) {
    // Driving backwards must give positive drag as well; at a speed of 100 it reaches the full
    // strength of 5.
    hub->speed = -100.0f;
    stability->angularDragHelperStrength = 5.0f;
    stability->AngularDragHelper();
    EXPECT_FLOAT_EQ(body->angularDrag(), 5.0f);
    body->SetVelocity({10.0f, 0.0f, 10.0f});  // 45 degrees off the nose
    body->SetAngularVelocity({0.0f, 1.0f, 0.0f});
    stability->LimitDriftAngle();
    EXPECT_LT(body->angularVelocity().y, 1.0f);
    // About 6 degrees off the nose is within the limit, so the spin must stay exactly as it was.
    body->SetVelocity({1.0f, 0.0f, 10.0f});
    body->SetAngularVelocity({0.0f, 1.0f, 0.0f});
    stability->LimitDriftAngle();
    EXPECT_FLOAT_EQ(body->angularVelocity().y, 1.0f);
}

TEST_F(StabilityTest, ANegativeStrengthIsAnErrorAndThePartSkips) {
    auto* other = AddPart<MOTA_Stability>(MakeVehicle("Other")->transform(), "Stability");
    // Written before the new part's first frame. The fixture's own part has already been through
    // its first frame, hence the second vehicle.
    other->steerHelperStrength = -0.5f;
    world.Frame();
    EXPECT_FALSE(other->enabled());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "MOTA_Stability on Stability has a negative threshold, intensity or "
                             "strength; the driving aids are off."));
}

}  // namespace
