#include "prefabs/GasStation.h"

#include "engine/core/GameObject.h"
#include "engine/data/Prefab.h"
#include "prefabs/TriggerPad.h"

#include "Motadrive/Scripts/Demo/MOTA_GasStation.h"

using namespace engine;

namespace scenes {

GameObject* BuildGasStation() {
    GameObject* station =
        BuildTriggerPad("GasStation", {5.0f, 3.0f, 14.0f}, {0.9f, 0.75f, 0.1f, 1.0f});
    AddPropBlock("Pump", station->transform(), {3.5f, 0.9f, 0.0f}, {0.8f, 1.8f, 0.6f},
                 {0.8f, 0.1f, 0.1f, 1.0f});
    // 2 l/s: a bus's 200 l tank fills from a quarter in little more than a minute.
    station->AddComponent<MOTA_GasStation>()->refillSpeed = 2.0f;
    return station;
}

void RegisterGasStationPrefab() {
    Prefab::Register("GasStation", BuildGasStation);
}

}  // namespace scenes
