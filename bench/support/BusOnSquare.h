#pragma once
// The city bus on a 2 km square of asphalt, wide enough that a bus circling at full throttle
// never runs out of road however long a benchmark runs.
#include "engine/core/GameObject.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "prefabs/CityBus.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

namespace bench {

/// Builds the square and puts the bus on it, at rest and with its engine off.
inline MOTA_CarController* PlaceBusOnSquare() {
    engine::RegisterEmbeddedResources();
    scenes::RegisterCityBusPrefab();
    engine::GameObject* road = engine::GameObject::Create("Road");
    road->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    auto* box = road->AddComponent<engine::BoxCollider>();
    box->SetSize({2000.0f, 1.0f, 2000.0f});
    box->SetSharedMaterial(MOTA_GroundMaterials::Instance()->frictions[0].groundMaterial);
    engine::GameObject* bus =
        engine::Instantiate("CityBus", {0.0f, 0.6f, 0.0f}, engine::Quaternion::identity());
    return bus->GetComponent<MOTA_CarController>();
}

}  // namespace bench
