/*
 * Checks how the demo camera frames a target and how it finds one among the cars listed by the
 * scene manager. The first test hands it a cube and needs no roads; the others build the network
 * first, because the pick reads the manager's list.
 */
#include <gtest/gtest.h>

#include "TrafficTest.h"
#include "engine/render/Primitives.h"

#include "Flowtide/Scripts/FLW_DemoCamera.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using traffic_test::WaypointOf;

class DemoCameraTest : public traffic_test::TrafficTest {};

TEST_F(DemoCameraTest, FramesATargetBySizeAndFollowsItFromBehindAndAbove) {
    GameObject* box = engine::Primitives::Create(engine::PrimitiveType::Cube, "Target");
    box->transform()->SetLocalScale({1.5f, 2.0f, 4.0f});
    auto* camera = GameObject::Create("Demo Camera")->AddComponent<FLW_DemoCamera>();
    camera->SetTarget(box->transform());
    // The distance equals the box's diagonal, sqrt(1.5² + 2² + 4²) = 4.717, and the height is 0.35
    // of that, 1.651.
    EXPECT_NEAR(camera->distance, 4.717f, 1e-3f);
    EXPECT_NEAR(camera->height, 1.651f, 1e-3f);
    world.Frame();
    const Vector3 p = camera->transform()->position();
    EXPECT_NEAR(p.z, -4.717f, 1e-3f);
    EXPECT_NEAR(p.y, 1.651f, 1e-3f);
    EXPECT_GT(camera->transform()->forward().z, 0.9f);
}

TEST_F(DemoCameraTest, WaitsForTrafficAndPicksOnlyWhenAsked) {
    BuildNetwork();
    auto* idle = GameObject::Create("Idle")->AddComponent<FLW_DemoCamera>();
    auto* picker = GameObject::Create("Picker")->AddComponent<FLW_DemoCamera>();
    picker->pickRandomVehicleOnStart = true;
    // Half a second passes with no car on the road, so the picker has to keep trying instead of
    // giving up after its first frame.
    world.RunFor(0.5f);
    EXPECT_FALSE(picker->targetVehicle);
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 0, 3));
    world.RunFor(0.1f);
    EXPECT_EQ(picker->targetVehicle.get(), car->transform());
    EXPECT_FALSE(idle->targetVehicle);
}

TEST_F(DemoCameraTest, PickRandomEndsWithNothingWhenNoListedCarIsActive) {
    BuildNetwork();
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 0, 3));
    auto* camera = GameObject::Create("Picker")->AddComponent<FLW_DemoCamera>();
    camera->pickRandomVehicleOnStart = true;
    // A list that still names a car whose object went inactive behind its back.
    car->gameObject()->SetActive(false);
    // Deactivating the car takes it off the manager's list, so the stale entry has to be put back
    // by hand.
    manager->allVehicles.emplace_back(car);
    EXPECT_EQ(camera->PickRandom(), nullptr);
    EXPECT_FALSE(camera->targetVehicle);
}

}  // namespace
