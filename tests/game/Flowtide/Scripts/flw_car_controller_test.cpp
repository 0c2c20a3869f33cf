#include <gtest/gtest.h>

#include <cmath>

#include "TrafficTest.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "prefabs/CityBus.h"

#include "Flowtide/Scripts/FLW_TrafficLight.h"

namespace {

using engine::Vector3;
using traffic_test::WaypointOf;
using VT = FLW_VehicleTypes::VehicleType;

class CarDriveTest : public traffic_test::TrafficTest {};

TEST_F(CarDriveTest, ACarFollowsTheLoopPastItsCorners) {
    BuildNetwork();
    // Keep every turn-off away so the car stays on the loop.
    for (const auto& waypoint : manager->allWaypoints) waypoint->interConnectionWaypoint = nullptr;
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 0, 0));
    float top = 0.0f;
    int corners = 0;
    FLW_Waypoint* last = nullptr;
    for (int i = 0; i < 60 * 60; ++i) {
        world.Frame();
        top = std::max(top, car->currentSpeed);
        FLW_Waypoint* current = car->currentWaypoint.get();
        if (current != last && current &&
            (current->index == 6 || current->index == 16 || current->index == 22))
            ++corners;
        last = current;
        // Never far from the rectangle's edges.
        const Vector3 p = car->transform()->position();
        const float offX = std::min(std::abs(p.x + 100.0f), std::abs(p.x - 100.0f));
        const float offZ = std::min(std::abs(p.z + 60.0f), std::abs(p.z - 60.0f));
        ASSERT_LT(std::min(offX, offZ), 8.0f) << "left the loop at " << p.x << ", " << p.z;
    }
    EXPECT_GE(corners, 3);
    EXPECT_GT(top, 30.0f);
    EXPECT_LT(top, 80.0f);
    EXPECT_EQ(log.Errors(), 0);
}

/// The cross road's light held red (or green) for as long as the test runs.
void Hold(FLW_TrafficLight* light, bool red) {
    light->redTimer = red ? 1e6f : 0.0f;
    light->greenTimer = red ? 0.0f : 1e6f;
    light->timer = 0.0f;
}

TEST_F(CarDriveTest, ACarWaitsAtARedLightAndMovesOffOnGreen) {
    BuildNetwork();
    Hold(network.crossLight, true);
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 1));
    car->canTakeover = false;
    world.RunFor(20.0f);
    const float stopLine = network.crossLight->transform()->position().x;
    const float front = car->transform()->position().x + car->bounds.front;
    EXPECT_LT(front, stopLine);
    EXPECT_GT(front, stopLine - 6.0f);
    EXPECT_LT(car->currentSpeed, 1.0f);
    EXPECT_TRUE(car->stoppedForReason);

    Hold(network.crossLight, false);
    EXPECT_TRUE(RunUntil(10.0f, [&] { return car->transform()->position().x > stopLine + 5.0f; }));
    EXPECT_FALSE(car->stoppedForReason);
}

TEST_F(CarDriveTest, ACarStopsBehindAStoppedCarWithoutTouchingIt) {
    BuildNetwork();
    Hold(network.crossLight, false);
    FLW_CarController* ahead = PlaceCar(WaypointOf(manager, 1, 2));
    ahead->engineRunning = false;
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 0));
    car->canTakeover = false;
    float closest = 1e9f;
    for (int i = 0; i < 60 * 20; ++i) {
        world.Frame();
        const float gap = (ahead->transform()->position().x + ahead->bounds.rear) -
                          (car->transform()->position().x + car->bounds.front);
        closest = std::min(closest, gap);
    }
    EXPECT_GT(closest, 0.5f);
    EXPECT_LT(closest, 6.0f);
    EXPECT_LT(car->currentSpeed, 1.0f);
    EXPECT_EQ(car->raycastedVehicle.get(), ahead);
}

TEST_F(CarDriveTest, ACarNeverDrivesIntoTheBusParkedAcrossItsLane) {
    scenes::RegisterCityBusPrefab();
    BuildNetwork();
    Hold(network.crossLight, false);
    // Across Lane_1 east of the crossing: the bus's length spans the lane.
    engine::GameObject* bus =
        engine::Instantiate("CityBus", {40.0f, 0.6f, 0.0f}, engine::Quaternion::identity());
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 3));
    const float busFace = 40.0f - 1.275f;
    float closest = 1e9f;
    for (int i = 0; i < 60 * 30; ++i) {
        world.Frame();
        const Vector3 p = car->transform()->position();
        // Only what stands in front of the bus's side counts.
        if (std::abs(p.z) < 6.0f) closest = std::min(closest, busFace - (p.x + car->bounds.front));
    }
    EXPECT_GT(closest, 0.3f);
    EXPECT_LT(closest, 8.0f) << "the car never came up to the bus";
    EXPECT_LT(bus->transform()->position().x, 40.5f);
}

}  // namespace
