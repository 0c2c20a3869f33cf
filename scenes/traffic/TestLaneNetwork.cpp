#include "traffic/TestLaneNetwork.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "prefabs/TrafficLightPost.h"
#include "traffic/TrafficLayers.h"

#include "Flowtide/Scripts/FLW_Lane.h"
#include "Flowtide/Scripts/FLW_TrafficLight.h"
#include "Flowtide/Scripts/FLW_Waypoint.h"

using namespace engine;

namespace scenes {

namespace {

constexpr float kSpacing = 20.0f;      ///< m between waypoints
constexpr float kTargetSpeed = 50.0f;  ///< km/h on the straights

struct LaneSpec {
    bool closed;  ///< the last waypoint leads back to the first
    bool supportsBus;
    std::vector<Vector3> points;
};

/// A straight run of waypoints from `from`, `count` points `kSpacing` apart along `step`.
void Run(std::vector<Vector3>& points, Vector3 from, Vector3 step, int count) {
    for (int i = 0; i < count; ++i)
        points.push_back(from + step * (kSpacing * static_cast<float>(i)));
}

std::vector<LaneSpec> Lanes() {
    LaneSpec loop{true, true, {}};
    Run(loop.points, {-100.0f, 0.0f, -60.0f}, {0.0f, 0.0f, 1.0f}, 6);   // left side, north
    Run(loop.points, {-100.0f, 0.0f, 60.0f}, {1.0f, 0.0f, 0.0f}, 10);   // top, east
    Run(loop.points, {100.0f, 0.0f, 60.0f}, {0.0f, 0.0f, -1.0f}, 6);    // right side, south
    Run(loop.points, {100.0f, 0.0f, -60.0f}, {-1.0f, 0.0f, 0.0f}, 10);  // bottom, west
    LaneSpec cross{false, true, {}};
    Run(cross.points, {-100.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10);
    LaneSpec north{false, false, {}};
    Run(north.points, {0.0f, 0.0f, -60.0f}, {0.0f, 0.0f, 1.0f}, 6);
    LaneSpec spur{false, true, {}};
    Run(spur.points, {-90.0f, 0.0f, 30.0f}, {1.0f, 0.0f, 0.0f}, 5);
    return {loop, cross, north, spur};
}

struct Turn {
    int fromLane, fromPoint, toLane, toPoint;
};
// Loop points: 0–5 left side (z −60…40), 6–15 top (x −100…80), 16–21 right side (z 60…−40),
// 22–31 bottom (x 100…−80).
const Turn kTurns[] = {
    {0, 2, 1, 1},   // loop (−100, −20) → Lane_1 (−80, 0)
    {1, 9, 0, 20},  // Lane_1's end (80, 0) → loop (100, −20)
    {0, 26, 2, 1},  // loop (20, −60) → Lane_2 (0, −40)
    {2, 5, 0, 12},  // Lane_2's end (0, 40) → loop (20, 60)
    {0, 4, 3, 0},   // loop (−100, 20) → Lane_3 (−90, 30)
    {3, 4, 2, 5},   // Lane_3's end (−10, 30) → Lane_2's end (0, 40)
};

struct LightSpec {
    Vector3 position;          ///< on the stop line, in the middle of the lane
    float heading;             ///< degrees about Y: the way the stopped cars face
    float red, green, yellow;  ///< s
};
const LightSpec kCrossLight = {{-8.0f, 0.0f, 0.0f}, 90.0f, 12.0f, 10.0f, 2.0f};
const LightSpec kNorthLight = {{0.0f, 0.0f, -8.0f}, 0.0f, 12.0f, 10.0f, 2.0f};

constexpr Vector3 kTileSize{260.0f, 1.0f, 180.0f};  ///< m

void BuildGround(const Vector3& origin) {
    GameObject* ground = Primitives::Create(PrimitiveType::Cube, "Road");
    ground->transform()->SetPosition(origin + Vector3(0.0f, -0.5f, 0.0f));
    ground->transform()->SetLocalScale(kTileSize);
    auto material = Primitives::DefaultMaterial()->Clone();
    material->SetColor({0.25f, 0.25f, 0.27f, 1.0f});
    ground->GetComponent<MeshRenderer>()->SetMaterial(material);
    ground->AddComponent<BoxCollider>();
}

FLW_TrafficLight* BuildLight(const LightSpec& spec, const Vector3& origin) {
    GameObject* post = BuildTrafficLightPost();
    post->transform()->SetPositionAndRotation(origin + spec.position,
                                              Quaternion::Euler(0.0f, spec.heading, 0.0f));
    auto* light = post->GetComponent<FLW_TrafficLight>();
    light->redTimer = spec.red;
    light->greenTimer = spec.green;
    light->yellowTimer = spec.yellow;
    return light;
}

}  // namespace

TestLaneNetwork BuildTestLaneNetwork(const Vector3& origin) {
    RegisterTrafficLayers();
    BuildGround(origin);

    TestLaneNetwork network;
    network.lanes = GameObject::Create("FLW_Lanes");
    std::vector<std::vector<FLW_Waypoint*>> waypoints;
    for (const LaneSpec& spec : Lanes()) {
        GameObject* laneObject = GameObject::Create("Lane", network.lanes->transform());
        auto* lane = laneObject->AddComponent<FLW_Lane>();
        lane->supportedBus = spec.supportsBus;
        std::vector<FLW_Waypoint*>& points = waypoints.emplace_back();
        for (size_t i = 0; i < spec.points.size(); ++i) {
            GameObject* point =
                GameObject::Create("Waypoint" + std::to_string(i), laneObject->transform());
            point->transform()->SetPosition(origin + spec.points[i]);
            auto* waypoint = point->AddComponent<FLW_Waypoint>();
            waypoint->targetSpeed = kTargetSpeed;
            // Marked as the authoring tools leave it, so the lane turns it toward its next point.
            waypoint->firstWaypoint = i == 0;
            points.push_back(waypoint);
        }
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            points[i]->nextWaypoint = points[i + 1];
            points[i + 1]->previousWaypoint = points[i];
        }
        if (spec.closed) {
            points.back()->nextWaypoint = points.front();
            points.front()->previousWaypoint = points.back();
        }
    }
    for (const Turn& turn : kTurns)
        waypoints[static_cast<size_t>(turn.fromLane)][static_cast<size_t>(turn.fromPoint)]
            ->interConnectionWaypoint =
            waypoints[static_cast<size_t>(turn.toLane)][static_cast<size_t>(turn.toPoint)];

    network.crossLight = BuildLight(kCrossLight, origin);
    network.northLight = BuildLight(kNorthLight, origin);
    network.northLight->waitForThisLight = network.crossLight;
    return network;
}

}  // namespace scenes
