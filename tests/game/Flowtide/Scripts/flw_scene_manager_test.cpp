/*
 * Checks what the scene manager gathers when it wakes and how its lists follow cars, no-spawn
 * zones and spawners as these come and go. Objects announce themselves when they are enabled,
 * disabled or started, and the manager updates its lists in response. The tests switch objects on
 * and off and then read the lists. Replacing a spawner takes some frames, so that test lets the
 * world run.
 */
#include <gtest/gtest.h>

#include "TrafficTest.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"

#include "Flowtide/Scripts/FLW_DontSpawnAround.h"
#include "Flowtide/Scripts/FLW_TrafficSpawner.h"

namespace {

using engine::GameObject;
using traffic_test::WaypointOf;

class SceneManagerTest : public traffic_test::TrafficTest {};

TEST_F(SceneManagerTest, WakingSetsTheFrameRateAndRefreshesTheActiveLanes) {
    // The manager changes an application-wide setting, so the old rate is kept here and restored
    // at the end for the tests that follow.
    const int savedRate = engine::Application::targetFrameRate();
    {
        engine::BuildScope scope;
        network = scenes::BuildTestLaneNetwork();
        // Off when the manager wakes: never a candidate.
        network.lanes->transform()->GetChild(3)->GetChild(2)->gameObject()->SetActive(false);
    }
    FLW_SceneManager* created = FLW_SceneManager::Instance();
    EXPECT_EQ(created->gameObject()->name, "FLW_SceneManager");
    EXPECT_EQ(engine::Application::targetFrameRate(), 100);
    EXPECT_EQ(created->allLanes.size(), 4u);
    // One term per lane; the waypoint switched off above is not among them.
    EXPECT_EQ(created->allWaypoints.size(), 32u + 10u + 6u + 4u);
    EXPECT_EQ(network.lanes->transform()->GetChild(2)->gameObject()->name, "Lane_2");
    FLW_Waypoint* corner = WaypointOf(created, 0, 6);
    ASSERT_NE(corner, nullptr);
    EXPECT_NEAR(corner->angleToNextWaypoint, 90.0f, 0.01f);
    // A 90° corner leaves half of the waypoint's target speed, so 25 corresponds to a target of
    // 50.
    EXPECT_NEAR(corner->desiredSpeedForNextWaypoint, 25.0f, 0.01f);
    engine::Application::SetTargetFrameRate(savedRate);
}

TEST_F(SceneManagerTest, ListsEachEnabledCarOnceAndForgetsDisabledOnes) {
    BuildNetwork();
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 0, 0));
    EXPECT_EQ(manager->allVehicles.size(), 1u);
    car->SetEnabled(false);
    car->SetEnabled(true);
    // The car is already listed after being enabled again, so announcing it once more by hand must
    // not add a second entry.
    manager->FLW_CarController_OnTrafficSpawned(car);
    EXPECT_EQ(manager->allVehicles.size(), 1u);
    // Deactivating the whole object has to unlist the car just as disabling its component does.
    car->gameObject()->SetActive(false);
    EXPECT_TRUE(manager->allVehicles.empty());
}

TEST_F(SceneManagerTest, FollowsTheNoSpawnZones) {
    BuildNetwork();
    auto* zone = GameObject::Create("Zone")->AddComponent<FLW_DontSpawnAround>();
    ASSERT_EQ(manager->dontSpawnArounds.size(), 1u);
    EXPECT_EQ(manager->dontSpawnArounds[0].get(), zone);
    // Disabling the zone is enough to lift it; the object itself stays in the scene.
    zone->SetEnabled(false);
    EXPECT_TRUE(manager->dontSpawnArounds.empty());
}

TEST_F(SceneManagerTest, ASecondSpawnerReplacesTheFirstAndTakesNoOrphansAlong) {
    BuildNetwork();
    auto makeSpawner = [] {
        auto* spawner = GameObject::Create("Spawner")->AddComponent<FLW_TrafficSpawner>();
        spawner->trafficVehicles = {{engine::Prefab::Find("FLW_SmallCar"), 3}};
        spawner->CreateAllVehicles();
        return spawner;
    };
    FLW_TrafficSpawner* first = makeSpawner();
    world.RunFor(1.5f);
    EXPECT_EQ(manager->spawner.get(), first);
    // The first spawner must have cars on the road by now, or the check for orphans below would
    // prove nothing.
    ASSERT_GT(manager->allVehicles.size(), 0u);

    FLW_TrafficSpawner* second = makeSpawner();
    world.RunFor(0.2f);
    EXPECT_EQ(manager->spawner.get(), second);
    EXPECT_EQ(engine::Object::FindObjectsOfType<FLW_TrafficSpawner>().size(), 1u);
    // Only the second spawner's pool remains: none of the first one's cars drive on unmanaged.
    for (FLW_CarController* car : engine::Object::FindObjectsOfType<FLW_CarController>(true)) {
        bool owned = false;
        // Cars are matched by pointer against the second pool, so a car left over from the first
        // spawner matches none and is reported by name.
        for (const auto& pooled : second->spawnedTrafficVehicles) owned |= pooled.get() == car;
        EXPECT_TRUE(owned) << car->gameObject()->name;
    }
}

}  // namespace
