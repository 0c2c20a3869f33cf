#include <cmath>

#include "demo/DemoScenes.h"
#include "demo/DemoStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "prefabs/TriggerPad.h"

#include "Motadrive/Scripts/AI/MOTA_AI.h"
#include "Motadrive/Scripts/AI/MOTA_AIBrakeZone.h"
#include "Motadrive/Scripts/AI/MOTA_AIWaypointsContainer.h"
#include "Motadrive/Scripts/AI/MOTA_Waypoint.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

using namespace engine;

namespace scenes {

namespace {

constexpr int kWaypoints = 12;
constexpr float kLoopRadius = 55.0f;   ///< m
constexpr float kCruiseSpeed = 45.0f;  ///< km/h
constexpr float kZoneSpeed = 15.0f;    ///< km/h in the brake zone
const Color kZonePaint{0.8f, 0.15f, 0.1f, 1.0f};
const Color kPostPaint{0.95f, 0.95f, 0.95f, 1.0f};

/// A circle of waypoints driven anticlockwise seen from above, starting in the south.
MOTA_AIWaypointsContainer* LayLoop() {
    GameObject* root = GameObject::Create("Waypoints");
    for (int i = 0; i < kWaypoints; ++i) {
        const float angle = (static_cast<float>(i) + 1.0f) * 2.0f * Mathf::PI / kWaypoints;
        GameObject* point = GameObject::Create("Waypoint", root->transform());
        point->transform()->SetPosition(
            {kLoopRadius * std::sin(angle), 0.0f, -kLoopRadius * std::cos(angle)});
        point->AddComponent<MOTA_Waypoint>()->targetSpeed = kCruiseSpeed;
        // A post without collider, so the watcher sees the loop and the AI's rays do not.
        AddPropBlock("Post", point->transform(), {0.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 0.5f},
                     kPostPaint);
    }
    return root->AddComponent<MOTA_AIWaypointsContainer>();
}

}  // namespace

/// The AI drive: a bus driven by its AI round a loop of waypoints, slowing in the red zone on
/// the loop's north side; a camera watches from above.
void BuildDemoCityScene() {
    demo::BuildField(400.0f);
    demo::AddVehicleManagers();
    MOTA_AIWaypointsContainer* route = LayLoop();

    GameObject* zone = BuildTriggerPad("Brake Zone", {14.0f, 4.0f, 30.0f}, kZonePaint);
    zone->transform()->SetPosition({0.0f, 0.0f, kLoopRadius});
    zone->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    zone->AddComponent<MOTA_AIBrakeZone>()->targetSpeed = kZoneSpeed;

    // On the loop's south point, heading east along it.
    MOTA_CarController* bus = demo::PlaceBus({0.0f, 0.6f, -kLoopRadius}, 90.0f);
    if (bus) {
        auto* holder = bus->gameObject()->GetComponentInChildren<MOTA_OtherAddons>(true);
        GameObject* aiObject = GameObject::Create("MOTA_AI", holder->transform());
        aiObject->AddComponent<MOTA_AI>()->waypointsContainer = route;
    }
    demo::AddWatchingCamera({0.0f, 70.0f, -105.0f}, {0.0f, 0.0f, 0.0f});
    demo::DemoPanel("AI waypoint loop");
}

}  // namespace scenes
