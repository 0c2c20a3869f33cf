/*
 * Runs the traffic spawner frame by frame on a test road network and checks when, where and how
 * many of its pooled cars are switched on. MakeSpawner sets up the spawner on an inactive holder,
 * so that the prefab list, the limit and the listener are in place before activation starts it.
 * The listener adds the clock time and the spot of every car reported by OnTrafficSpawned to
 * spawns; tests read that list or look at the pool, spawnedTrafficVehicles. Where a test clears
 * spawns after activation, what follows comes from later frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TrafficTest.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include "Flowtide/Scripts/FLW_DontSpawnAround.h"
#include "Flowtide/Scripts/FLW_TrafficSpawner.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using traffic_test::WaypointOf;

class SpawnerTest : public traffic_test::TrafficTest {
  protected:
    struct Spawn {
        double time;
        Vector3 spot;
    };

    /// A spawner at `position` with `each` small cars and `each` vans; every car it switches on
    /// is recorded with the time and the spot it was placed on.
    FLW_TrafficSpawner* MakeSpawner(const Vector3& position, int each, int active = 6) {
        // A test may have built the network already; the check keeps it from being laid twice.
        if (!manager) BuildNetwork();
        GameObject* holder = GameObject::Create("Spawner");
        holder->transform()->SetPosition(position);
        // A component added to an inactive object does not wake yet, so the spawner first sees its
        // fields when SetActive(true) runs, after they are filled in.
        holder->SetActive(false);
        auto* spawner = holder->AddComponent<FLW_TrafficSpawner>();
        spawner->trafficVehicles = {{engine::Prefab::Find("FLW_SmallCar"), each},
                                    {engine::Prefab::Find("FLW_Van"), each}};
        spawner->maximumActiveVehicles = active;
        FLW_CarController::OnTrafficSpawned.AddListener(recorder, [this](FLW_CarController* car) {
            // Taking spawnPositionOffset off again leaves the spot itself, so the distances
            // measured later are not skewed by the offset of the car's prefab.
            spawns.push_back(
                {world.clock().time, car->transform()->position() - car->spawnPositionOffset});
        });
        holder->SetActive(true);
        return spawner;
    }

    // Counts by activeInHierarchy, so a car below a switched-off parent is not counted, and skips
    // references that have gone empty.
    static int Active(const FLW_TrafficSpawner* spawner) {
        int n = 0;
        for (const auto& car : spawner->spawnedTrafficVehicles)
            if (car && car->gameObject()->activeInHierarchy()) ++n;
        return n;
    }

    GameObject* recorder = GameObject::Create("Recorder");
    std::vector<Spawn> spawns;
};

TEST_F(SpawnerTest, BuildsTheWholePoolInactiveShuffledAndKeepsItsSize) {
    FLW_TrafficSpawner* spawner = MakeSpawner({0, 0, 0}, 100);
    ASSERT_EQ(spawner->spawnedTrafficVehicles.size(), 200u);
    EXPECT_EQ(Active(spawner), 0);
    EXPECT_EQ(spawner->container->gameObject()->name, "FLW_TrafficVehiclesContainer");
    // Without a shuffle the first 100 entries would hold one kind, giving 0 or 100 vans. A shuffle
    // gives about 50, and the limits of 30 and 70 leave room for chance.
    int vansInFirstHalf = 0;
    for (size_t i = 0; i < 100; ++i)
        if (spawner->spawnedTrafficVehicles[i]->vehicleType == FLW_VehicleTypes::VehicleType::Van)
            ++vansInFirstHalf;
    EXPECT_GT(vansInFirstHalf, 30);
    EXPECT_LT(vansInFirstHalf, 70);
    spawns.clear();
    int most = 0;
    // Taking the peak over 2400 frames catches a moment above the limit that a look at the end
    // would miss. The expected 6 is MakeSpawner's default limit, so the spawner must also reach
    // it.
    for (int i = 0; i < 60 * 40; ++i) {
        world.Frame();
        most = std::max(most, Active(spawner));
    }
    EXPECT_EQ(most, 6);
    EXPECT_EQ(spawner->spawnedTrafficVehicles.size(), 200u);
    // The search includes inactive cars, so 200 shows that spawning reuses the pool and leaves no
    // additional cars in the world.
    EXPECT_EQ(engine::Object::FindObjectsOfType<FLW_CarController>(true).size(), 200u);
}

TEST_F(SpawnerTest, SpawnsInsideTheRingExceptRightAfterBeingEnabled) {
    const Vector3 at{-200.0f, 0.0f, 0.0f};  // the network lies 100 to 310 m away
    FLW_TrafficSpawner* spawner = MakeSpawner(at, 10, 20);
    world.RunFor(12.0f);
    ASSERT_FALSE(spawns.empty());
    // Right after enabling, the inner limit is lifted for a short time. A spawn 120 m away at 0.5
    // s is therefore allowed and sets closeInWindow, while the same spot at 5 s would fail the 150
    // m check. At least one early spawn has to be that close, or the lifted limit would go
    // untested.
    bool closeInWindow = false;
    for (const Spawn& s : spawns) {
        const float d = Vector3::Distance(s.spot, at);
        EXPECT_LT(d, 300.0f);
        if (s.time > 1.2) {
            EXPECT_GT(d, 150.0f) << "at " << s.time << " s";
        }
        if (s.time < 1.2 && d <= 150.0f) closeInWindow = true;
    }
    EXPECT_TRUE(closeInWindow);
    EXPECT_FLOAT_EQ(spawner->closeRadius, 150.0f);
    EXPECT_TRUE(spawner->autoCalculateCloseRadius);
}

TEST_F(SpawnerTest, RecyclesCarsBeyondTheRadiusAndAtAZeroRadiusAll) {
    FLW_TrafficSpawner* spawner = MakeSpawner({0, 0, 0}, 5);
    world.RunFor(1.5f);
    ASSERT_GT(Active(spawner), 1);
    FLW_CarController* far = nullptr;
    // Which active car is taken does not matter; the loop ends with the last one in pool order.
    for (const auto& car : spawner->spawnedTrafficVehicles)
        if (car->gameObject()->activeSelf()) far = car.get();
    // With the spawner at the origin, 300.1 m lies just beyond the 300 m radius, so a single frame
    // has to switch the car off.
    far->transform()->SetPosition({300.1f, 0.5f, 0.0f});
    world.Frame();
    EXPECT_FALSE(far->gameObject()->activeSelf());

    // A negative radius is raised to 0 in the next frame and closeRadius follows it. No car can
    // then lie within the radius, so the active ones go off and the next 3 s bring no spawn.
    spawner->radius = -5.0f;
    world.Frame();
    EXPECT_EQ(spawner->radius, 0.0f);
    EXPECT_EQ(spawner->closeRadius, 0.0f);
    EXPECT_EQ(Active(spawner), 0);
    spawns.clear();
    world.RunFor(3.0f);
    EXPECT_TRUE(spawns.empty());
}

TEST_F(SpawnerTest, ChecksRunEveryIntervalAfterTheFirstAtFortyMilliseconds) {
    // The holder is set up by hand because checkTrafficPerSecond has to be set before activation,
    // and MakeSpawner activates the spawner before returning it.
    BuildNetwork();
    GameObject* holder = GameObject::Create("Spawner");
    holder->transform()->SetPosition({-200.0f, 0.0f, 0.0f});  // the ring holds part of the loop
    holder->SetActive(false);
    auto* spawner = holder->AddComponent<FLW_TrafficSpawner>();
    // In spite of its name the value acts as a length in seconds: 3 puts the checks at about 0.04,
    // 3.04 and 6.04 s, not three into each second.
    spawner->checkTrafficPerSecond = 3;
    spawner->maximumActiveVehicles = 1;
    spawner->trafficVehicles = {{engine::Prefab::Find("FLW_SmallCar"), 2}};
    FLW_CarController::OnTrafficSpawned.AddListener(recorder, [this](FLW_CarController* car) {
        spawns.push_back({world.clock().time, car->transform()->position()});
    });
    holder->SetActive(true);
    spawns.clear();
    // Each check finds the car of the one before switched off again, so each one spawns.
    for (float until : {2.5f, 5.5f, 7.0f}) {
        while (world.clock().time < until) world.Frame();
        // The limit is one active car, so the car has to go off before the next check; otherwise
        // that check would find the limit reached.
        for (const auto& car : spawner->spawnedTrafficVehicles) spawner->DeactivateVehicle(car);
    }
    // The stops at 2.5, 5.5 and 7.0 s each come after one further check, at 0.04, 3.04 and 6.04 s,
    // which makes three spawns.
    ASSERT_EQ(spawns.size(), 3u);
    for (const Spawn& s : spawns) {
        // Time since the latest check: a spawn at 3.05 s gives fmod(3.01, 3) = 0.01 and passes,
        // one at 4.5 s gives 1.46 and fails. The 0.05 s allowed cover the frame in which the check
        // falls due.
        const double sinceCheck = std::fmod(s.time - 0.04, 3.0);
        EXPECT_LT(sinceCheck, 0.05) << "spawned at " << s.time << " s";
    }
    EXPECT_GT(spawns.back().time, 6.0);
}

TEST_F(SpawnerTest, ACutShortCloseRadiusOverrideIsStillPutBack) {
    FLW_TrafficSpawner* spawner = MakeSpawner({0, 0, 0}, 2);
    EXPECT_EQ(spawner->closeRadius, 0.0f);
    EXPECT_FALSE(spawner->autoCalculateCloseRadius);
    world.RunFor(0.5f);
    spawner->gameObject()->SetActive(false);  // ends the override's routine before its end
    // No frame runs between the deactivation and these checks, so the values have to be put back
    // during the disabling itself.
    EXPECT_FLOAT_EQ(spawner->closeRadius, 150.0f);
    EXPECT_TRUE(spawner->autoCalculateCloseRadius);
    // Enabling again starts a new override, which has to run its course within 1.2 s and put back
    // the same values.
    spawner->gameObject()->SetActive(true);
    EXPECT_EQ(spawner->closeRadius, 0.0f);
    world.RunFor(1.2f);
    EXPECT_FLOAT_EQ(spawner->closeRadius, 150.0f);
    EXPECT_TRUE(spawner->autoCalculateCloseRadius);
}

TEST_F(SpawnerTest, ASpotNeedsRoomTheRightLaneNoZoneAndTheCamerasFront) {
    // A limit of 0 active cars keeps the spawner from switching on cars by itself, so the pool
    // changes only where the test changes it.
    FLW_TrafficSpawner* spawner = MakeSpawner({0, 0, 0}, 2, 0);
    FLW_CarController* placed = spawner->spawnedTrafficVehicles[0].get();
    FLW_CarController* other = spawner->spawnedTrafficVehicles[1].get();
    FLW_Waypoint* spot = WaypointOf(manager, 1, 2);  // (-60, 0), on Lane_1
    auto putAt = [&](FLW_CarController* car, const Vector3& p) {
        car->transform()->SetPosition(p);
        car->SetWaypoint(spot);
    };
    putAt(placed, spot->transform()->position());
    EXPECT_TRUE(spawner->CheckTraffic(placed));

    // The distance limit to another active car is exclusive: 14.9 m refuses the spot, exactly 15.0
    // m allows it.
    other->gameObject()->SetActive(true);
    other->transform()->SetPosition(spot->transform()->position() + Vector3(14.9f, 0, 0));
    EXPECT_FALSE(spawner->CheckTraffic(placed));
    other->transform()->SetPosition(spot->transform()->position() + Vector3(15.0f, 0, 0));
    EXPECT_TRUE(spawner->CheckTraffic(placed));
    other->gameObject()->SetActive(false);

    // The zone works the same way with its default reach: 24.9 m blocks the spot, 25.0 m no longer
    // does.
    auto* zone = GameObject::Create("No traffic here")->AddComponent<FLW_DontSpawnAround>();
    zone->transform()->SetPosition(spot->transform()->position() + Vector3(0, 0, 24.9f));
    EXPECT_FALSE(spawner->CheckTraffic(placed));
    zone->transform()->SetPosition(spot->transform()->position() + Vector3(0, 0, 25.0f));
    EXPECT_TRUE(spawner->CheckTraffic(placed));

    // A bus on Lane_2, which buses may not use, stays where it is, switched off.
    placed->vehicleType = FLW_VehicleTypes::VehicleType::Bus;
    FLW_Waypoint* north = WaypointOf(manager, 2, 2);
    placed->transform()->SetPosition(north->transform()->position());
    placed->SetWaypoint(north);
    EXPECT_FALSE(spawner->CheckTraffic(placed));
    // ActivateVehicle gets the result of the check; with false the car must stay off.
    spawner->ActivateVehicle(placed, spawner->CheckTraffic(placed));
    EXPECT_FALSE(placed->gameObject()->activeSelf());

    engine::GameObject* eye = GameObject::Create("Eye");
    spawner->mainCamera = eye->AddComponent<engine::Camera>();
    spawner->dontSpawnBehindCamera = true;
    // Going back to Light takes the lane rule out of play, so the two results below differ only
    // through the direction in which the camera looks.
    placed->vehicleType = FLW_VehicleTypes::VehicleType::Light;
    eye->transform()->SetForward({0, 0, 1});  // looking north, away from (0, -40)
    placed->transform()->SetPosition({0, 0, -40});
    EXPECT_FALSE(spawner->CheckTraffic(placed));
    eye->transform()->SetForward({0, 0, -1});
    EXPECT_TRUE(spawner->CheckTraffic(placed));
}

TEST_F(SpawnerTest, FollowsItsCameraOrRidesOnIt) {
    FLW_TrafficSpawner* spawner = MakeSpawner({0, 0, 0}, 1, 0);
    GameObject* eye = GameObject::Create("Eye");
    eye->transform()->SetPosition({10, 5, 20});
    eye->transform()->SetEulerAngles({0, 90, 0});
    spawner->mainCamera = eye->AddComponent<engine::Camera>();
    // The default follow type copies the camera's position and rotation in a frame. A yaw of 90°
    // turns forward from +z to +x, hence (1, 0, 0).
    world.Frame();
    EXPECT_EQ(spawner->transform()->position(), Vector3(10, 5, 20));
    EXPECT_EQ(spawner->transform()->forward(), Vector3(1, 0, 0));
    // With ParentCamera the spawner becomes a child of the camera at local zero, so it moves along
    // through the hierarchy.
    spawner->followType = FLW_TrafficSpawner::FollowType::ParentCamera;
    world.Frame();
    EXPECT_EQ(spawner->transform()->parent(), eye->transform());
    EXPECT_EQ(spawner->transform()->localPosition(), Vector3::zero());
}

}  // namespace
