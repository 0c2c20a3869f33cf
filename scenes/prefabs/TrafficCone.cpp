/*
 * Builds a 3 kg rigidbody cone from one box collider on the root and two orange blocks for its
 * looks, adds MOTA_Prop and registers the builder as a prefab.
 */
#include "prefabs/TrafficCone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "prefabs/TriggerPad.h"

#include "Motadrive/Scripts/Others/MOTA_Prop.h"

using namespace engine;

namespace scenes {

GameObject* BuildTrafficCone() {
    GameObject* cone = GameObject::Create("TrafficCone");
    auto* box = cone->AddComponent<BoxCollider>();
    box->SetSize({0.4f, 0.7f, 0.4f});
    // Half the height, so the box's bottom lies at the origin and the cone stands where it is
    // placed.
    box->SetCenter({0.0f, 0.35f, 0.0f});
    cone->AddComponent<Rigidbody>()->SetMass(3.0f);
    const Color orange{1.0f, 0.4f, 0.0f, 1.0f};
    AddPropBlock("Base", cone->transform(), {0.0f, 0.03f, 0.0f}, {0.45f, 0.06f, 0.45f}, orange);
    // Spans 0.06 to 0.66 m, resting on the base.
    AddPropBlock("Body", cone->transform(), {0.0f, 0.36f, 0.0f}, {0.25f, 0.6f, 0.25f}, orange);
    cone->AddComponent<MOTA_Prop>();
    return cone;
}

void RegisterTrafficConePrefab() {
    Prefab::Register("TrafficCone", BuildTrafficCone);
}

}  // namespace scenes
