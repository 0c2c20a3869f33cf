/*
 * Holds the small car's figures in one table that BuildTrafficCar turns into an object; the
 * wrapper without parameters is what the prefab registry takes as a builder.
 */
#include "prefabs/TrafficSmallCar.h"

#include "engine/data/Prefab.h"
#include "prefabs/TrafficCar.h"

namespace scenes {

namespace {
// Initialisers must follow the order of TrafficCarSpec's fields, and a field left out becomes zero
// without an error.
const TrafficCarSpec kSmallCar = {
    .name = "FLW_SmallCar",
    .vehicleType = FLW_VehicleTypes::VehicleType::Light,
    .mass = 1100.0f,
    .bodySize = {1.7f, 0.75f, 4.0f},
    .cabinSize = {1.5f, 0.6f, 2.1f},
    .cabinZ = -0.2f,
    .groundClearance = 0.3f,
    .wheelRadius = 0.31f,
    .track = 0.72f,
    .frontAxleZ = 1.25f,
    .rearAxleZ = -1.25f,
    .spring = 30000.0f,
    .damper = 3000.0f,
    .engineTorque = 200.0f,
    .maximumSpeed = 160.0f,
    .brakeTorque = 1000.0f,
    .steerAngle = 40.0f,
    .enginePitch = 70.0f,
    .paint = {0.8f, 0.1f, 0.1f, 1.0f},
};
}  // namespace

engine::GameObject* BuildTrafficSmallCar() {
    return BuildTrafficCar(kSmallCar);
}

void RegisterTrafficSmallCarPrefab() {
    engine::Prefab::Register(kSmallCar.name, BuildTrafficSmallCar);
}

}  // namespace scenes
