#pragma once
#include "../VehicleTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"

#include "Motadrive/Scripts/Camera/MOTA_Camera.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"

namespace camera_test {

/// A player camera rig with its engine camera, pointed at a bare vehicle standing at the
/// origin and facing +z. Auto focus and free fall are off so the authored distances hold.
class CameraTest : public vehicle_test::VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        MOTA_SceneManager::Instance();  // hears the rig's spawn
        vehicle = MakeVehicle();
        vehicle->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);  // no ground below
        rigObject = engine::GameObject::Create("Rig");
        engine::GameObject::Create("Camera", rigObject->transform())
            ->AddComponent<engine::Camera>();
        rig = rigObject->AddComponent<MOTA_Camera>();
        rig->TPSAutoFocus = false;
        rig->TPSFreeFall = false;
        rig->SetTarget(vehicle);
    }

    /// A static box of `size` at `position`.
    engine::GameObject* Wall(const engine::Vector3& position, const engine::Vector3& size) {
        engine::GameObject* wall = engine::Primitives::Create(engine::PrimitiveType::Cube, "Wall");
        wall->transform()->SetPosition(position);
        wall->transform()->SetLocalScale(size);
        wall->AddComponent<engine::BoxCollider>();
        return wall;
    }

    MOTA_CarController* vehicle = nullptr;
    engine::GameObject* rigObject = nullptr;
    MOTA_Camera* rig = nullptr;
};

}  // namespace camera_test
