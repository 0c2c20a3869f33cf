/*
 * Builds a trigger pad flanked by two purple posts, adds an empty child that marks the destination
 * and hands its transform to the MOTA_Teleporter on the gate.
 */
#include "prefabs/Teleporter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "prefabs/TriggerPad.h"

#include "Motadrive/Scripts/Others/MOTA_Teleporter.h"

using namespace engine;

namespace scenes {

GameObject* BuildTeleporter() {
    GameObject* gate = BuildTriggerPad("Teleporter", {5.0f, 3.5f, 2.0f}, {0.6f, 0.2f, 0.9f, 1.0f});
    const Color glow{0.75f, 0.4f, 1.0f, 1.0f};
    // At 2.7 m out and 0.4 m wide, the posts have their inner faces at 2.5 m, flush with the pad's
    // sides.
    AddPropBlock("Arch_L", gate->transform(), {-2.7f, 2.0f, 0.0f}, {0.4f, 4.0f, 0.4f}, glow);
    AddPropBlock("Arch_R", gate->transform(), {2.7f, 2.0f, 0.0f}, {0.4f, 4.0f, 0.4f}, glow);
    GameObject* spawn = GameObject::Create("SpawnPoint", gate->transform());
    spawn->transform()->SetLocalPosition({0.0f, 0.6f, 50.0f});
    gate->AddComponent<MOTA_Teleporter>()->spawnPoint = spawn->transform();
    return gate;
}

void RegisterTeleporterPrefab() {
    Prefab::Register("Teleporter", BuildTeleporter);
}

}  // namespace scenes
