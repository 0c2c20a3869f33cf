#include "gameplay/TownTraffic.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "gameplay/TownMap.h"
#include "prefabs/TrafficLightPost.h"
#include "traffic/TrafficLayers.h"

#include "Flowtide/Scripts/FLW_Lane.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"
#include "Flowtide/Scripts/FLW_TrafficLight.h"
#include "Flowtide/Scripts/FLW_TrafficSpawner.h"
#include "Flowtide/Scripts/FLW_Waypoint.h"

using namespace engine;

namespace scenes::town {

namespace {

constexpr float kSpacing = 20.0f;        ///< m between waypoints
constexpr float kAvenueSpeed = 50.0f;    ///< km/h
constexpr float kCrossSpeed = 40.0f;     ///< km/h
constexpr float kLaneOffset = 4.5f;      ///< m from a street's centre line to a lane
constexpr float kStopLineBack = 9.0f;    ///< m from a crossing's centre to its stop lines
constexpr float kAvenueStartZ = -40.0f;  ///< m
constexpr float kAvenueEndZ = 980.0f;    ///< m

/// A two-way street as one closed loop: out along one side, round, back along the other.
struct LoopSpec {
    Vector3 from;  ///< m, the centre line's start
    Vector3 step;  ///< unit direction of the outward run
    int points;    ///< waypoints per side
    float speed;   ///< km/h
};

/// Light timings, s: every crossing the same, the avenue green while the cross street is red.
constexpr float kRed = 14.0f;
constexpr float kGreen = 12.0f;
constexpr float kYellow = 2.0f;

std::vector<LoopSpec> Loops() {
    const int avenuePoints = static_cast<int>((kAvenueEndZ - kAvenueStartZ) / kSpacing) + 1;
    const int crossPoints = static_cast<int>(2.0f * (kCrossHalfLength - 10.0f) / kSpacing) + 1;
    std::vector<LoopSpec> loops = {
        {{0.0f, 0.0f, kAvenueStartZ}, {0.0f, 0.0f, 1.0f}, avenuePoints, kAvenueSpeed}};
    for (float z : kCrossingZ)
        loops.push_back(
            {{-(kCrossHalfLength - 10.0f), 0.0f, z}, {1.0f, 0.0f, 0.0f}, crossPoints, kCrossSpeed});
    return loops;
}

void BuildLoop(const LoopSpec& spec, Transform* lanes) {
    GameObject* laneObject = GameObject::Create("Lane", lanes);
    auto* lane = laneObject->AddComponent<FLW_Lane>();
    lane->supportedBus = true;
    // Traffic keeps right: the outward run on the right of the centre line, back on the left.
    const Vector3 right{spec.step.z, 0.0f, -spec.step.x};
    std::vector<Vector3> points;
    for (int i = 0; i < spec.points; ++i)
        points.push_back(spec.from + spec.step * (kSpacing * static_cast<float>(i)) +
                         right * kLaneOffset);
    for (int i = spec.points - 1; i >= 0; --i)
        points.push_back(spec.from + spec.step * (kSpacing * static_cast<float>(i)) -
                         right * kLaneOffset);
    std::vector<FLW_Waypoint*> waypoints;
    for (size_t i = 0; i < points.size(); ++i) {
        GameObject* point =
            GameObject::Create("Waypoint" + std::to_string(i), laneObject->transform());
        point->transform()->SetPosition(points[i]);
        auto* waypoint = point->AddComponent<FLW_Waypoint>();
        waypoint->targetSpeed = spec.speed;
        waypoint->firstWaypoint = i == 0;
        waypoints.push_back(waypoint);
    }
    for (size_t i = 0; i < waypoints.size(); ++i) {
        FLW_Waypoint* next = waypoints[(i + 1) % waypoints.size()];
        waypoints[i]->nextWaypoint = next;
        next->previousWaypoint = waypoints[i];
    }
}

FLW_TrafficLight* BuildLight(const Vector3& position, float heading) {
    GameObject* post = BuildTrafficLightPost();
    post->transform()->SetPositionAndRotation(position, Quaternion::Euler(0.0f, heading, 0.0f));
    auto* light = post->GetComponent<FLW_TrafficLight>();
    light->redTimer = kRed;
    light->greenTimer = kGreen;
    light->yellowTimer = kYellow;
    return light;
}

/// Four lights at a crossing: the cross street's two share one cycle, the avenue's two run
/// opposite to it.
void BuildCrossingLights(float z) {
    FLW_TrafficLight* east = BuildLight({-kStopLineBack, 0.0f, z - kLaneOffset}, 90.0f);
    BuildLight({kStopLineBack, 0.0f, z + kLaneOffset}, 270.0f);
    FLW_TrafficLight* north = BuildLight({kLaneOffset, 0.0f, z - kStopLineBack}, 0.0f);
    FLW_TrafficLight* south = BuildLight({-kLaneOffset, 0.0f, z + kStopLineBack}, 180.0f);
    north->waitForThisLight = east;
    south->waitForThisLight = east;
}

}  // namespace

FLW_TrafficSpawner* BuildTownTraffic(int cars) {
    RegisterTrafficLayers();
    GameObject::Create("FLW_SceneManager")->AddComponent<FLW_SceneManager>();
    GameObject* lanes = GameObject::Create("FLW_Lanes");
    for (const LoopSpec& loop : Loops()) BuildLoop(loop, lanes->transform());
    for (float z : kCrossingZ) BuildCrossingLights(z);

    auto* spawner = GameObject::Create("FLW_TrafficSpawner")->AddComponent<FLW_TrafficSpawner>();
    const int vans = cars / 3;
    spawner->trafficVehicles = {{Prefab::Find("FLW_SmallCar"), cars - vans},
                                {Prefab::Find("FLW_Van"), vans}};
    spawner->maximumActiveVehicles = cars;
    spawner->checkMainCameraRuntime = true;
    return spawner;
}

}  // namespace scenes::town
