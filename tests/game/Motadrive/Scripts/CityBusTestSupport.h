#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "prefabs/CityBus.h"

#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

namespace city_bus_test {

/// A static road of `size` m centred on the origin with its top face at y = 0, of `material`
/// where one is given.
inline engine::BoxCollider* LayRoad(const engine::Vector3& size,
                                    std::shared_ptr<engine::PhysicMaterial> material = nullptr) {
    engine::GameObject* road = engine::GameObject::Create("Road");
    road->transform()->SetPosition({0.0f, -size.y * 0.5f, 0.0f});
    auto* box = road->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    if (material) box->SetSharedMaterial(std::move(material));
    return box;
}

/// The authored city bus at `position` facing +z, or null when the prefab builds nothing.
inline MOTA_CarController* SpawnCityBus(const engine::Vector3& position) {
    scenes::RegisterCityBusPrefab();
    engine::GameObject* object =
        engine::Instantiate("CityBus", position, engine::Quaternion::identity());
    return object ? object->GetComponent<MOTA_CarController>() : nullptr;
}

}  // namespace city_bus_test
