/*
 * Lets an AI drive the city bus along a square of four waypoints and checks how it works the
 * throttle, brake and handbrake. Each test spawns the bus, all but one with a laid loop, runs the
 * world for a while and then compares the AI's inputs and flags with the state of the bus.
 */
#include "Motadrive/Scripts/AI/MOTA_AI.h"

#include <gtest/gtest.h>

#include "WaypointLoop.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/AI/MOTA_AIBrakeZone.h"
#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"

using namespace ai_test;

namespace {

TEST_F(WaypointLoopTest, TheAIDrivesItsBusOnceAroundTheLoop) {
    MOTA_AIWaypointsContainer* route = LayLoop();
    SpawnAIBus(route);
    ASSERT_NE(bus->OtherAddonsManager()->AI(), nullptr);
    world.RunFor(0.1f);
    EXPECT_TRUE(bus->externalControl);
    EXPECT_TRUE(bus->Inputs()->overridePlayerInputs);
    ASSERT_TRUE(ai->navigator);
    float east = 0, north = 0, west = 0;
    // The position is sampled once a second until the first lap is complete or 120 s have passed.
    // South needs no extreme of its own, because the bus starts on that side.
    for (int s = 0; s < 120 && ai->lap < 1; ++s) {
        world.RunFor(1.0f);
        const Vector3 p = bus->transform()->position();
        east = std::max(east, p.x);
        north = std::max(north, p.z);
        west = std::min(west, p.x);
    }
    EXPECT_EQ(ai->lap, 1);
    EXPECT_GT(east, kHalf - 10.0f);  // it went round the corners, not across
    EXPECT_GT(north, kHalf - 10.0f);
    EXPECT_LT(west, -kHalf + 10.0f);
    EXPECT_GE(ai->totalWaypointsPassed, 4);
    // The route and the mesh served (the bus's HUD-less fuel and damage lines aside).
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("Waypoints"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("NavMesh"), std::string::npos) << line.text;
    }
}

TEST_F(WaypointLoopTest, WithStopAfterLapTheBusHoldsStillOnTheHandbrake) {
    SpawnAIBus(LayLoop());
    ai->stopAfterLap = true;
    ai->stopLap = 1;
    // Setting lap equal to stopLap meets the stop condition at once, without driving a lap first.
    ai->lap = 1;
    world.RunFor(0.2f);
    EXPECT_EQ(ai->handbrakeInput, 1.0f);
    EXPECT_EQ(ai->throttleInput, 0.0f);
}

TEST_F(WaypointLoopTest, InABrakeZoneAboveItsSpeedTheAIBrakes) {
    SpawnAIBus(LayLoop());
    // The first straight, past the start, is a 20 km/h zone.
    GameObject* zoneObject = GameObject::Create("BrakeZone");
    // The box is 60 m long around x = 20, so the zone reaches from x = -10 to 50. The bus starts
    // at x = -50 and has 40 m in which to get faster than 20 km/h.
    zoneObject->transform()->SetPosition({20.0f, 2.0f, -kHalf});
    auto* box = zoneObject->AddComponent<engine::BoxCollider>();
    box->SetSize({60.0f, 6.0f, 20.0f});
    box->SetIsTrigger(true);
    auto* zone = zoneObject->AddComponent<MOTA_AIBrakeZone>();
    zone->targetSpeed = 20.0f;
    float peakInZone = 0.0f;
    bool braked = false;
    // Ends when the bus passes x = 45, shortly before the zone's far end at 50, or after 2400
    // frames if it never gets there.
    for (int i = 0; i < 40 * 60 && bus->transform()->position().x < 45.0f; ++i) {
        world.Frame();
        if (ai->brakeZone) {
            peakInZone = std::max(peakInZone, bus->speed);
            // Full brake and closed throttle have to occur in the same frame; one such frame
            // inside the zone is enough.
            braked = braked || (ai->brakeInput == 1.0f && ai->throttleInput == 0.0f);
        }
    }
    EXPECT_TRUE(braked);
    EXPECT_LT(bus->speed, 35.0f);  // leaving the zone, close to its speed
    // Rules out a bus that passes the speed check merely because it stopped early in the zone.
    EXPECT_GT(bus->transform()->position().x, 35.0f);
}

TEST_F(WaypointLoopTest, TheBussOwnBodyIsNoObstacleButAWallAheadIs) {
    SpawnAIBus(LayLoop());
    world.RunFor(0.1f);
    EXPECT_FALSE(ai->raycasting);  // only its own body and wheels around the rays' origin
    GameObject* wall = GameObject::Create("Wall");
    // The bus heads along +x, so the wall stands 12 m ahead, and its 20 m along z reach across the
    // whole width of the bus.
    wall->transform()->SetPosition(bus->transform()->position() + Vector3(12.0f, 1.0f, 0.0f));
    wall->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 3.0f, 20.0f});
    world.RunFor(0.1f);
    EXPECT_TRUE(ai->raycasting);
    EXPECT_EQ(ai->obstacle.get(), wall);
}

TEST_F(WaypointLoopTest, AStuckBusBacksOutFromTheSecondToTheFourthSecond) {
    SpawnAIBus(LayLoop());
    // Forces do not move a kinematic body, so the bus stands still however much throttle the AI
    // gives.
    bus->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);  // wedged: it cannot move
    world.RunFor(1.9f);
    EXPECT_FALSE(ai->reversingNow);
    world.RunFor(0.3f);
    EXPECT_TRUE(ai->reversingNow);
    // The checks fall at about 1.9, 2.2 and 4.2 s. While backing out, the AI holds the brake input
    // at 1 with no throttle; afterwards the throttle is back at 1.
    EXPECT_EQ(ai->brakeInput, 1.0f);
    EXPECT_EQ(ai->throttleInput, 0.0f);
    world.RunFor(2.0f);
    EXPECT_FALSE(ai->reversingNow);  // tries forward again
    EXPECT_EQ(ai->throttleInput, 1.0f);
}

TEST_F(WaypointLoopTest, DisablingTheAIReturnsTheBusToThePlayer) {
    SpawnAIBus(LayLoop());
    world.RunFor(0.1f);
    ai->SetEnabled(false);
    // Control is handed back within the disabling call; no frame runs in between.
    EXPECT_FALSE(bus->externalControl);
    EXPECT_FALSE(bus->Inputs()->overridePlayerInputs);
}

TEST_F(WaypointLoopTest, WithoutWaypointsTheAIStopsWithAnErrorLine) {
    SpawnAIBus(nullptr);
    world.RunFor(0.1f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Waypoints Container Couldn't Found!"));
    // Without a route the bus is held on the handbrake instead of rolling on with its last inputs.
    EXPECT_EQ(ai->handbrakeInput, 1.0f);
}

}  // namespace
