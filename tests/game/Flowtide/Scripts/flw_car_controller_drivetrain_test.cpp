/*
 * Checks engine speed, clutch, gear shifts and wheel torques of a traffic car placed on the test
 * lane network. Some tests let the world run, others write the car's inputs and look at the result
 * of a single step. Where pedals set by hand must last over frames, ignoreInputs is set so that
 * the car's own driving leaves them alone.
 */
#include <gtest/gtest.h>

#include "TrafficTest.h"
#include "engine/physics/WheelCollider.h"

namespace {

using traffic_test::WaypointOf;

class DrivetrainTest : public traffic_test::TrafficTest {
  protected:
    // The network has to come first: it sets the manager that the waypoint lookup reads.
    FLW_CarController* Car() {
        BuildNetwork();
        return PlaceCar(WaypointOf(manager, 1, 1));
    }
};

TEST_F(DrivetrainTest, AFreshCarIdlesInFirstAndOpensItsClutchWhenStanding) {
    FLW_CarController* car = Car();
    EXPECT_FLOAT_EQ(car->currentEngineRPM, 800.0f);
    EXPECT_EQ(car->currentGear, 0);
    EXPECT_FLOAT_EQ(car->clutchInput, 0.0f);
    car->ignoreInputs = true;  // no throttle at all
    car->throttleInput = 0.0f;
    car->brakeInput = 1.0f;
    world.RunFor(0.5f);
    EXPECT_GT(car->clutchInput, 0.5f);
    EXPECT_GT(car->currentEngineRPM, 500.0f);
}

TEST_F(DrivetrainTest, TheRevLimiterCutsTheFuel) {
    FLW_CarController* car = Car();
    car->currentEngineRPM = car->maxEngineRPM;
    car->throttleInput = 1.0f;
    // Called directly for exactly one step, while the engine speed is still at the limit just set.
    car->FixedUpdate();
    EXPECT_EQ(car->fuelInput, 0.0f);
}

TEST_F(DrivetrainTest, AShiftCutsTheThrottleOpensTheClutchAndLandsAfterItsTime) {
    FLW_CarController* car = Car();
    world.RunFor(1.0f);
    car->ShiftToGear(2);
    EXPECT_TRUE(car->gearShiftingNow);
    world.RunFor(0.05f);  // a physics step or two into the shift
    EXPECT_TRUE(car->gearShiftingNow);
    EXPECT_EQ(car->throttleInputRaw, 0.0f);
    EXPECT_FLOAT_EQ(car->clutchInputRaw, 1.0f);
    // 0.21 s since the shift began, by which time it must have landed.
    world.RunFor(0.16f);
    EXPECT_FALSE(car->gearShiftingNow);
    EXPECT_EQ(car->currentGear, 2);
    // The pause between shifts outlasts the shift itself by about a second.
    EXPECT_GT(car->lastTimeShifted, 0.7f);
    // A gear beyond the last one ends up in the last, index 5. Gears count from 0, so that is the
    // sixth.
    car->ShiftToGear(99);
    world.RunFor(0.25f);
    EXPECT_EQ(car->currentGear, 5);
}

TEST_F(DrivetrainTest, WheelsGetOnlyTheTorquesTheirRolesAllow) {
    FLW_CarController* car = Car();
    // Zero torque on the other wheels proves nothing until a driven wheel is getting some.
    ASSERT_TRUE(RunUntil(3.0f, [&] { return car->wheels[0].wheelCollider->motorTorque > 0.0f; }));
    for (const FLW_CarController::Wheel& wheel : car->wheels)
        if (!wheel.isTraction) {
            EXPECT_EQ(wheel.wheelCollider->motorTorque, 0.0f);
        }

    // Wheel 2 loses its braking role and wheel 3 keeps it, so the same full pedal must give 0 on
    // one and the whole brakeTorque on the other.
    car->wheels[2].isBraking = false;
    car->ignoreInputs = true;
    car->brakeInput = 1.0f;
    car->direction = -1;
    car->throttleInput = 1.0f;
    world.Frame();
    EXPECT_EQ(car->wheels[2].wheelCollider->brakeTorque, 0.0f);
    EXPECT_FLOAT_EQ(car->wheels[3].wheelCollider->brakeTorque, car->brakeTorque);
    // Backing up turns the motor torque round.
    car->brakeInput = 0.0f;
    ASSERT_TRUE(RunUntil(2.0f, [&] { return car->wheels[0].wheelCollider->motorTorque < 0.0f; }));
}

TEST_F(DrivetrainTest, ACarGathersSpeedThroughItsGearsOnAStraight) {
    FLW_CarController* car = Car();
    network.crossLight->gameObject()->SetActive(false);
    car->currentWaypoint = WaypointOf(manager, 1, 9);
    car->nextWaypoint = nullptr;
    WaypointOf(manager, 1, 9)->radius = 0.1f;
    int topGear = 0;
    // Ends beyond x = 60 or after 12 s. The highest gear is noted on each frame, since the car may
    // have shifted down again by the end.
    RunUntil(12.0f, [&] {
        topGear = std::max(topGear, car->currentGear);
        return car->transform()->position().x > 60.0f;
    });
    EXPECT_GE(topGear, 2);
    EXPECT_GT(car->currentSpeed, 40.0f);
}

}  // namespace
