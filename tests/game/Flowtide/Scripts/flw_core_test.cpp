/*
 * Checks the arithmetic and the reset of a car controller with no road network around it. BareCar
 * adds a rigidbody and then the controller to a new object; the tests write public fields directly
 * and call one method at a time, without running a frame.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

#include "Flowtide/Scripts/FLW_CarController.h"

namespace {

using CoreTest = testing_support::WorldTest;

FLW_CarController* BareCar() {
    engine::GameObject* object = engine::GameObject::Create("Car");
    object->AddComponent<engine::Rigidbody>();
    return object->AddComponent<FLW_CarController>();
}

TEST_F(CoreTest, EachGearHasItsShareOfTheTopSpeed) {
    FLW_CarController* car = BareCar();
    // Gear i tops out at (i + 1) / 6 of 128 km/h: for i = 2 that is 128 * 3 / 6 = 64.
    const std::vector<float> expected = {21.333f, 42.667f, 64.0f, 85.333f, 106.667f, 128.0f};
    const std::vector<float>& targets = car->FindTargetSpeed();
    ASSERT_EQ(targets.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(targets[i], expected[i], 1e-3f);
}

TEST_F(CoreTest, TheEligibleGearIsTheFirstAboveTheSpeedAndTheTopOneBeyondThemAll) {
    FLW_CarController* car = BareCar();
    struct Case {
        float kmh;
        int gear;
    };
    // Above 128 km/h a car stays in its top gear instead of dropping into first.
    const Case cases[] = {{0.0f, 0}, {21.0f, 0}, {50.0f, 2}, {127.9f, 5}, {140.0f, 5}, {160.0f, 5}};
    // For example, 50 km/h is past the targets 21.333 and 42.667 but below 64, so index 2 is
    // chosen.
    for (const Case& c : cases) {
        car->currentSpeed = c.kmh;
        EXPECT_EQ(car->FindEligibleGear(), c.gear) << c.kmh << " km/h";
    }
    // Without gears there is no top one to fall back on, and the answer must still be index 0.
    car->gearRatios.clear();
    EXPECT_EQ(car->FindEligibleGear(), 0);
}

TEST_F(CoreTest, AngleDirIsPositiveToTheRight) {
    EXPECT_GT(FLW_Core::AngleDir({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 0.0f);
    EXPECT_LT(FLW_Core::AngleDir({0, 0, 1}, {-1, 0, 0}, {0, 1, 0}), 0.0f);
    EXPECT_FLOAT_EQ(FLW_Core::AngleDir({0, 0, 1}, {0, 0, 1}, {0, 1, 0}), 0.0f);
}

TEST_F(CoreTest, ResetClearsTheDriveButKeepsTheRoute) {
    FLW_CarController* car = BareCar();
    car->throttleInput = car->brakeInputRaw = 1.0f;
    car->currentGear = 3;
    car->crashed = car->stopNow = true;
    car->direction = -1;
    car->ignoreInputs = true;
    car->ResetVehicle();
    EXPECT_EQ(car->throttleInput, 0.0f);
    EXPECT_EQ(car->brakeInputRaw, 0.0f);
    EXPECT_EQ(car->currentGear, 0);
    EXPECT_FALSE(car->crashed || car->stopNow);
    EXPECT_EQ(car->direction, 1);
    EXPECT_TRUE(car->ignoreInputs);
    EXPECT_FLOAT_EQ(car->currentEngineRPM, car->minEngineRPM);

    // On a plain FLW_Core the same call is reported as an error. The count of one also shows that
    // the car's reset above logged nothing.
    FLW_Core* spawnerLike = engine::GameObject::Create("Core")->AddComponent<FLW_Core>();
    spawnerLike->ResetVehicle();
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
