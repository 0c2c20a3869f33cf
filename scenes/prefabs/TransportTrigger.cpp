/*
 * Builds a drive-through gate: a trigger pad with a cyan post on each side, whose transport
 * component is given a child transform of the same gate as its destination.
 */
#include "prefabs/TransportTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "prefabs/TriggerPad.h"

#include "Motadrive/Scripts/Others/MOTA_TransportOnTrigger.h"

using namespace engine;

namespace scenes {

GameObject* BuildTransportTrigger() {
    GameObject* gate =
        BuildTriggerPad("TransportTrigger", {5.0f, 3.5f, 2.0f}, {0.1f, 0.8f, 0.8f, 1.0f});
    const Color glow{0.3f, 1.0f, 1.0f, 1.0f};
    AddPropBlock("Arch_L", gate->transform(), {-2.7f, 2.0f, 0.0f}, {0.4f, 4.0f, 0.4f}, glow);
    AddPropBlock("Arch_R", gate->transform(), {2.7f, 2.0f, 0.0f}, {0.4f, 4.0f, 0.4f}, glow);
    GameObject* target = GameObject::Create("Target", gate->transform());
    // Set in the gate's own space, so the destination follows wherever the gate is placed or
    // turned: 30 m along its forward axis and 0.6 m up.
    target->transform()->SetLocalPosition({0.0f, 0.6f, 30.0f});
    auto* transport = gate->AddComponent<MOTA_TransportOnTrigger>();
    transport->transportToHere = target->transform();
    transport->resetVelocity = false;
    transport->resetRotation = false;
    return gate;
}

void RegisterTransportTriggerPrefab() {
    Prefab::Register("TransportTrigger", BuildTransportTrigger);
}

}  // namespace scenes
