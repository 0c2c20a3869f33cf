#include "gameplay/TownTraffic.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "gameplay/TownMap.h"
#include "prefabs/TrafficLightPost.h"
#include "traffic/KeepClearBox.h"
#include "traffic/TrafficLayers.h"

#include "Flowtide/Scripts/FLW_DontSpawnAround.h"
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
/// m round a crossing's centre where no car appears: one placed in the crossing on its red
/// would stand across the cross traffic's way.
constexpr float kCrossingNoSpawn = 20.0f;
/// m of lane past a crossing that must hold no standing vehicle before a car goes in: a car
/// and the gap it keeps.
constexpr float kCrossingExit = 10.0f;

/// A two-way street as one closed loop: out along one side, round, back along the other.
struct LoopSpec {
    Vector3 from;  ///< m, the centre line's start
    Vector3 step;  ///< unit direction of the outward run
    int points;    ///< waypoints per side
    float speed;   ///< km/h
};

/// One direction's signals at a crossing, s: its own cycle of red, green and yellow, begun
/// `start` seconds in when the scene starts.
struct SignalPlan {
    float red;
    float green;
    float yellow;
    float start;
};

// Every crossing runs one 30 s cycle: the avenue green for 14 s, the cross street for 10 s, each
// then yellow for 2 s and red for a second before the other way goes, so whoever the yellow
// caught has left the crossing when the cross traffic starts.
constexpr SignalPlan kAvenueSignals{14.0f, 14.0f, 2.0f, 13.0f};
constexpr SignalPlan kCrossSignals{18.0f, 10.0f, 2.0f, 0.0f};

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

/// A light on a stop line `crossed` m (half the width of the street it crosses) from the
/// crossing's near edge, which also holds its cars back while the crossing's far side is full.
void BuildLight(const Vector3& position, float heading, const SignalPlan& plan, float crossed) {
    GameObject* post = BuildTrafficLightPost();
    post->transform()->SetPositionAndRotation(position, Quaternion::Euler(0.0f, heading, 0.0f));
    auto* light = post->GetComponent<FLW_TrafficLight>();
    light->redTimer = plan.red;
    light->greenTimer = plan.green;
    light->yellowTimer = plan.yellow;
    light->timer = plan.start;

    AddKeepClear(light, kStopLineBack + crossed, kCrossingExit);
}

/// Four lights at a crossing, one before each way in, and the crossing kept free of new cars.
void BuildCrossing(float z) {
    GameObject* zone = GameObject::Create("CrossingNoSpawn");
    zone->transform()->SetPosition({0.0f, 0.0f, z});
    zone->AddComponent<FLW_DontSpawnAround>()->radius = kCrossingNoSpawn;
    const float avenue = kAvenueWidth * 0.5f;
    const float cross = kCrossWidth * 0.5f;
    BuildLight({-kStopLineBack, 0.0f, z - kLaneOffset}, 90.0f, kCrossSignals, avenue);
    BuildLight({kStopLineBack, 0.0f, z + kLaneOffset}, 270.0f, kCrossSignals, avenue);
    BuildLight({kLaneOffset, 0.0f, z - kStopLineBack}, 0.0f, kAvenueSignals, cross);
    BuildLight({-kLaneOffset, 0.0f, z + kStopLineBack}, 180.0f, kAvenueSignals, cross);
}

}  // namespace

FLW_TrafficSpawner* BuildTownTraffic(int cars) {
    RegisterTrafficLayers();
    GameObject::Create("FLW_SceneManager")->AddComponent<FLW_SceneManager>();
    GameObject* lanes = GameObject::Create("FLW_Lanes");
    for (const LoopSpec& loop : Loops()) BuildLoop(loop, lanes->transform());
    for (float z : kCrossingZ) BuildCrossing(z);

    auto* spawner = GameObject::Create("FLW_TrafficSpawner")->AddComponent<FLW_TrafficSpawner>();
    const int vans = cars / 3;
    spawner->trafficVehicles = {{Prefab::Find("FLW_SmallCar"), cars - vans},
                                {Prefab::Find("FLW_Van"), vans}};
    spawner->maximumActiveVehicles = cars;
    spawner->checkMainCameraRuntime = true;
    return spawner;
}

}  // namespace scenes::town
