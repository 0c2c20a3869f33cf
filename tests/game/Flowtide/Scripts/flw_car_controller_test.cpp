/*
 * Drives whole cars over the test lane network and checks their behaviour in traffic: following
 * waypoints, waiting at lights, stopping behind obstacles, keeping to permitted lanes, getting
 * unstuck and crashing. Most tests build the network, place a car on a waypoint and run frames
 * until something happens or time runs out. Others write the car's past, current and next
 * waypoints, or call its methods directly, to reach one decision without driving there. The
 * network must be built before any waypoint is looked up or any light is held.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TrafficTest.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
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
    // One minute at 60 frames a second.
    for (int i = 0; i < 60 * 60; ++i) {
        world.Frame();
        top = std::max(top, car->currentSpeed);
        FLW_Waypoint* current = car->currentWaypoint.get();
        // Waypoints 6, 16 and 22 are the corners counted. Comparing with the previous frame's
        // waypoint counts a corner once per visit, not once per frame.
        if (current != last && current &&
            (current->index == 6 || current->index == 16 || current->index == 22))
            ++corners;
        last = current;
        // Never far from the rectangle's edges.
        const Vector3 p = car->transform()->position();
        // The loop's edges lie at x = ±100 and z = ±60, and the smaller of the two offsets is the
        // distance to the nearest edge line. At (98, 10) they are 2 and 50, giving 2, which
        // passes; at the centre they are 100 and 60, giving 60, which fails.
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
    // One phase lasts a million seconds and the other none, and the timer goes back to 0 so that
    // the new lengths count from this moment.
    light->redTimer = red ? 1e6f : 0.0f;
    light->greenTimer = red ? 0.0f : 1e6f;
    light->timer = 0.0f;
}

TEST_F(CarDriveTest, ACarWaitsAtARedLightAndMovesOffOnGreen) {
    BuildNetwork();
    Hold(network.crossLight, true);
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 1));
    // Leaves the car no way to answer the long wait by going round.
    car->canTakeover = false;
    world.RunFor(20.0f);
    const float stopLine = network.crossLight->transform()->position().x;
    // The car heads along +x, so its nose is its origin plus bounds.front.
    const float front = car->transform()->position().x + car->bounds.front;
    EXPECT_LT(front, stopLine);
    // It must also come up to the light: with a stop line at x = 0 the nose has to rest between -6
    // and 0.
    EXPECT_GT(front, stopLine - 6.0f);
    EXPECT_LT(car->currentSpeed, 1.0f);
    // This flag tells a car waiting for good cause from one that is stuck.
    EXPECT_TRUE(car->stoppedForReason);

    Hold(network.crossLight, false);
    EXPECT_TRUE(RunUntil(10.0f, [&] { return car->transform()->position().x > stopLine + 5.0f; }));
    EXPECT_FALSE(car->stoppedForReason);
}

TEST_F(CarDriveTest, ACarStopsBehindAStoppedCarWithoutTouchingIt) {
    BuildNetwork();
    Hold(network.crossLight, false);
    FLW_CarController* ahead = PlaceCar(WaypointOf(manager, 1, 2));
    // Without its engine the car ahead stays put as an obstacle.
    ahead->engineRunning = false;
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 0));
    car->canTakeover = false;
    float closest = 1e9f;
    for (int i = 0; i < 60 * 20; ++i) {
        world.Frame();
        // bounds.rear is an offset along the car's forward axis, negative behind the origin, so it
        // is added. With the car ahead at x = 20 and rear -2, and this one at 14 with front 2, the
        // gap is 18 - 16 = 2 m.
        const float gap = (ahead->transform()->position().x + ahead->bounds.rear) -
                          (car->transform()->position().x + car->bounds.front);
        // The smallest gap of the whole run is kept, so a brief touch shows even if the cars end
        // up apart.
        closest = std::min(closest, gap);
    }
    EXPECT_GT(closest, 0.5f);
    // Fails if the car never drove up, which would satisfy the lower bound trivially.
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
    // The bus is centred at x = 40 with its width along x; the side facing the car is 1.275 m
    // nearer, at 38.725.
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
    // Allows the bus to have been shifted by less than half a metre.
    EXPECT_LT(bus->transform()->position().x, 40.5f);
}

TEST_F(CarDriveTest, APlacedCarPassesItsFirstWaypointTwiceThenFollowsTheLane) {
    BuildNetwork();
    FLW_Waypoint* start = WaypointOf(manager, 1, 3);
    FLW_CarController* car = PlaceCar(start);
    EXPECT_EQ(car->currentWaypoint.get(), start);
    // Placing the car gave it a current waypoint but no next one, so the first pass only fills in
    // the next. The second pass moves on and records the start as past.
    car->PassWaypoint();
    EXPECT_EQ(car->currentWaypoint.get(), start);
    EXPECT_EQ(car->nextWaypoint.get(), start->nextWaypoint.get());
    car->PassWaypoint();
    EXPECT_EQ(car->currentWaypoint.get(), start->nextWaypoint.get());
    EXPECT_EQ(car->pastWaypoint.get(), start);
}

TEST_F(CarDriveTest, AWaitingWaypointHoldsTheCarWithoutCountingItAsStuck) {
    BuildNetwork();
    FLW_Waypoint* stop = WaypointOf(manager, 1, 3);
    stop->wait = 2.0f;
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 1));
    ASSERT_TRUE(RunUntil(20.0f, [&] { return car->stopNow; }));
    float held = 0.0f;
    while (car->stopNow) {
        world.Frame();
        held += world.options().frameDelta;
        // The checks below hold only while the car is held, so the frame that releases it must
        // leave the loop first.
        if (!car->stopNow) break;
        // A stopped time that stays at 0 keeps the wait from leading to the backing up meant for
        // stuck cars.
        EXPECT_EQ(car->stoppedTime, 0.0f);
        EXPECT_FLOAT_EQ(car->throttleInput, 0.0f);
        EXPECT_FLOAT_EQ(car->brakeInput, 1.0f);
        // Ends the loop with a failure if the car is never released.
        ASSERT_LT(held, 3.0f);
    }
    EXPECT_NEAR(held, 2.0f, 0.05f);
}

TEST_F(CarDriveTest, AimsAtTheTopSpeedFarFromItsWaypointAndAtTheWaypointsSpeedNearIt) {
    BuildNetwork();
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 3));
    // The waypoints are written by hand, so a single frame shows the speed chosen for each
    // distance.
    car->pastWaypoint = WaypointOf(manager, 1, 3);
    car->currentWaypoint = WaypointOf(manager, 1, 7);  // 80 m ahead
    car->nextWaypoint = WaypointOf(manager, 1, 8);
    car->currentWaypoint->radius = 0.1f;
    world.Frame();
    EXPECT_FLOAT_EQ(car->desiredSpeed, car->maximumSpeed);
    car->currentWaypoint = WaypointOf(manager, 1, 4);  // 20 m ahead
    car->nextWaypoint = WaypointOf(manager, 1, 5);
    world.Frame();
    // The accepted range is 37.5 to 62.5, a quarter either side of 50.
    EXPECT_GT(car->desiredSpeed, 0.75f * 50.0f);
    EXPECT_LT(car->desiredSpeed, 1.25f * 50.0f);
}

TEST_F(CarDriveTest, CarsKeepToLanesMeantForTheirType) {
    BuildNetwork();
    FLW_Waypoint* beforeTurnOff = WaypointOf(manager, 0, 25);
    FLW_Waypoint* turnOff = WaypointOf(manager, 0, 26);  // onto Lane_2, closed to buses
    FLW_Waypoint* spurEnd = WaypointOf(manager, 3, 4);   // turns onto Lane_2
    FLW_CarController* bus = PlaceCar(beforeTurnOff);
    // A small car marked as a bus will do, since the lane choice looks at the vehicle type.
    bus->vehicleType = VT::Bus;
    FLW_CarController* van = PlaceCar(WaypointOf(manager, 0, 10), "FLW_Van");
    int busTurns = 0, busStops = 0, vanTurns = 0;
    for (int i = 0; i < 300; ++i) {
        // On the loop: a bus never takes the turn-off, a van takes it about one time in three.
        for (FLW_CarController* car : {bus, van}) {
            car->currentWaypoint = beforeTurnOff;
            car->nextWaypoint = turnOff;
            car->PassWaypoint();
            // After the pass the car is at the turn-off, and its next waypoint is either the one
            // following in the lane or the one across the connection. Anything but the former
            // counts as a turn.
            if (car->nextWaypoint.get() != turnOff->nextWaypoint.get())
                (car == bus ? busTurns : vanTurns)++;
        }
        // At the spur's end the only way on is closed to buses: the bus stops there.
        bus->currentWaypoint = WaypointOf(manager, 3, 3);
        bus->nextWaypoint = spurEnd;
        bus->PassWaypoint();
        // Counts the passes where the bus still found a way on, so the 0 expected below means that
        // it stopped on all 300.
        if (bus->nextWaypoint) ++busStops;
    }
    EXPECT_EQ(busTurns, 0);
    EXPECT_EQ(busStops, 0);
    // One turn in three gives about 100 of 300. The standard deviation is about 8, so 60 and 140
    // lie nearly five deviations away and chance alone will hardly ever fail the test.
    EXPECT_GT(vanTurns, 60);
    EXPECT_LT(vanTurns, 140);
    // A van at the spur's end always carries on onto Lane_2.
    van->currentWaypoint = WaypointOf(manager, 3, 3);
    van->nextWaypoint = spurEnd;
    van->PassWaypoint();
    EXPECT_EQ(van->nextWaypoint.get(), spurEnd->interConnectionWaypoint.get());
}

TEST_F(CarDriveTest, AStuckCarBacksUpForOneSecondThenOvertakesForOne) {
    BuildNetwork();
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 1));
    car->engineRunning = false;  // it cannot get away, however hard it tries
    ASSERT_TRUE(RunUntil(5.0f, [&] { return car->direction == -1; }));
    // The car must have been given at least three seconds before it is treated as stuck.
    EXPECT_GE(world.clock().time, 3.0);
    EXPECT_TRUE(car->ignoreInputs);
    // While backing up the car steers at full lock and full throttle, with its normal driving
    // ignored.
    EXPECT_FLOAT_EQ(car->steerInput, 1.0f);
    EXPECT_FLOAT_EQ(car->throttleInput, 1.0f);
    const double started = world.clock().time;
    ASSERT_TRUE(RunUntil(3.0f, [&] { return car->direction == 1; }));
    // The reverse is not restarted while it runs: it lasts its one second.
    EXPECT_NEAR(world.clock().time - started, 1.0, 0.05);
    EXPECT_FALSE(car->ignoreInputs);
    // The overtaking state is checked one frame after the reverse has ended.
    world.Frame();
    EXPECT_TRUE(car->useSideRaycasts);
    EXPECT_TRUE(car->passingObstacle);
    ASSERT_TRUE(RunUntil(2.0f, [&] { return !car->useSideRaycasts; }));
    // Measured from the start of the reverse: one second backwards plus one of overtaking.
    EXPECT_NEAR(world.clock().time - started, 2.0, 0.05);
}

TEST_F(CarDriveTest, CarsWaitingOnEachOtherNoseToNoseBackOutOnceTheLightsReasonIsGone) {
    // A light held both, then left them facing each other, as in a gridlocked crossing: each
    // has the other ahead, stopped for the reason it was handed. Neither may wait for good.
    BuildNetwork();
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 1));
    FLW_CarController* other = PlaceCar(WaypointOf(manager, 1, 1));
    const engine::Transform* at = car->transform();
    // The origins are both front lengths plus 1 m apart and the other car is turned by 180°, so
    // the noses face each other with a 1 m gap.
    other->transform()->SetPositionAndRotation(
        at->position() + at->forward() * (car->bounds.front + 1.0f + other->bounds.front),
        at->rotation() * engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    for (FLW_CarController* each : {car, other}) {
        each->engineRunning = false;
        // With neither engine nor gravity the pair stays as placed until one of them decides to
        // back up.
        each->Rigid()->SetUseGravity(false);
        each->stoppedForReason = true;
    }
    // One car giving way is enough to undo the deadlock, so either may be the one to reverse.
    ASSERT_TRUE(RunUntil(10.0f, [&] { return car->direction == -1 || other->direction == -1; }));
    EXPECT_TRUE(car->raycastedVehicle.get() == other || other->raycastedVehicle.get() == car);
}

TEST_F(CarDriveTest, ACarSwitchedOffMidReverseDrivesAgainWhenRecycled) {
    BuildNetwork();
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 1));
    car->Reverse();
    ASSERT_TRUE(car->ignoreInputs);
    // This interrupts the reverse before it can hand control back, so enabling must itself restore
    // the direction and the normal inputs.
    car->gameObject()->SetActive(false);
    car->gameObject()->SetActive(true);
    EXPECT_FALSE(car->ignoreInputs);
    EXPECT_EQ(car->direction, 1);
    EXPECT_TRUE(RunUntil(5.0f, [&] { return car->currentSpeed > 10.0f; }));
}

TEST_F(CarDriveTest, AHardCollisionCrashesTheCarAndSwitchesItOffLater) {
    BuildNetwork();
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 1));
    car->canCrash = true;
    car->disableAfterCrash = 5.0f;
    int collisions = 0;
    car->outputEvent_OnCollision.AddListener([&](FLW_Output*) { ++collisions; });
    engine::Collision soft;
    // Below the crash threshold: listeners still hear of it, but the car is not crashed.
    soft.relativeVelocity = {2.9f, 0.0f, 0.0f};
    car->OnCollisionEnter(soft);
    EXPECT_FALSE(car->crashed);
    engine::Collision hard;
    // Exactly the threshold, which already counts as a crash.
    hard.relativeVelocity = {0.0f, 0.0f, car->crashImpact};
    car->OnCollisionEnter(hard);
    EXPECT_EQ(collisions, 2);
    EXPECT_TRUE(car->crashed);
    world.Frame();
    EXPECT_FLOAT_EQ(car->brakeInput, 1.0f);
    EXPECT_FALSE(car->nextWaypoint);
    // Just under the 5 s of disableAfterCrash, even with the frame above; the next 0.2 s carries
    // the time past it.
    world.RunFor(4.9f);
    EXPECT_TRUE(car->gameObject()->activeSelf());
    world.RunFor(0.2f);
    EXPECT_FALSE(car->gameObject()->activeSelf());
    // Enabled again, the crash is forgotten.
    car->gameObject()->SetActive(true);
    EXPECT_FALSE(car->crashed);
}

}  // namespace
