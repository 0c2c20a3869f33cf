#pragma once
// A waypoint loop for the AI tests: a 400 m square ground (top at y = 0) and four waypoints on
// the corners of a 120 m square around the middle, in driving order anticlockwise from the
// south-east; the city bus with an add-ons holder and an AI part starts at the south-west
// corner heading east.
#include "../VehicleTestSupport.h"
#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "prefabs/CityBus.h"

#include "Motadrive/Scripts/AI/MOTA_AI.h"
#include "Motadrive/Scripts/AI/MOTA_AIWaypointsContainer.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

namespace ai_test {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

constexpr float kHalf = 60.0f;  ///< m from the middle to a corner

class WaypointLoopTest : public vehicle_test::VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        scenes::RegisterCityBusPrefab();
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({400.0f, 1.0f, 400.0f});
    }

    /// The loop's container; waypoints aim for `targetSpeed` (km/h).
    MOTA_AIWaypointsContainer* LayLoop(float targetSpeed = 100.0f) {
        GameObject* root = GameObject::Create("Waypoints");
        const Vector3 corners[4] = {
            {kHalf, 0, -kHalf}, {kHalf, 0, kHalf}, {-kHalf, 0, kHalf}, {-kHalf, 0, -kHalf}};
        for (const Vector3& c : corners) {
            GameObject* point = GameObject::Create("Waypoint", root->transform());
            point->transform()->SetPosition(c);
            point->AddComponent<MOTA_Waypoint>()->targetSpeed = targetSpeed;
        }
        return root->AddComponent<MOTA_AIWaypointsContainer>();
    }

    /// The bus driven by an AI, settled on its springs.
    void SpawnAIBus(MOTA_AIWaypointsContainer* route) {
        GameObject* object = engine::Instantiate("CityBus", {-kHalf + 10.0f, 0.6f, -kHalf},
                                                 Quaternion::Euler(0.0f, 90.0f, 0.0f));
        ASSERT_NE(object, nullptr);
        bus = object->GetComponent<MOTA_CarController>();
        GameObject* holder = GameObject::Create("MOTA_OtherAddons", object->transform());
        holder->AddComponent<MOTA_OtherAddons>();
        GameObject* aiObject = GameObject::Create("MOTA_AI", holder->transform());
        ai = aiObject->AddComponent<MOTA_AI>();
        ai->waypointsContainer = route;
        bus->StartEngine();
    }

    MOTA_CarController* bus = nullptr;
    MOTA_AI* ai = nullptr;
};

}  // namespace ai_test
