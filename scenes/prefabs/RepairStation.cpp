/*
 * Builds the repair bay from a trigger pad, three steel blocks and the repair component, and
 * registers that builder as a prefab.
 */
#include "prefabs/RepairStation.h"

#include "engine/core/GameObject.h"
#include "engine/data/Prefab.h"
#include "prefabs/TriggerPad.h"

#include "Motadrive/Scripts/Demo/MOTA_RepairStation.h"

using namespace engine;

namespace scenes {

GameObject* BuildRepairStation() {
    GameObject* station =
        BuildTriggerPad("RepairStation", {5.0f, 3.0f, 14.0f}, {0.2f, 0.45f, 0.9f, 1.0f});
    const Color steel{0.5f, 0.5f, 0.55f, 1.0f};
    AddPropBlock("Post_L", station->transform(), {-3.0f, 2.25f, 0.0f}, {0.3f, 4.5f, 0.3f}, steel);
    AddPropBlock("Post_R", station->transform(), {3.0f, 2.25f, 0.0f}, {0.3f, 4.5f, 0.3f}, steel);
    // The posts end at 4.5 m and the beam starts at 4.45 m, so they overlap slightly. Its 6.3 m
    // length reaches the outer faces of both posts.
    AddPropBlock("Beam", station->transform(), {0.0f, 4.6f, 0.0f}, {6.3f, 0.3f, 0.3f}, steel);
    station->AddComponent<MOTA_RepairStation>();
    return station;
}

void RegisterRepairStationPrefab() {
    Prefab::Register("RepairStation", BuildRepairStation);
}

}  // namespace scenes
