/*
 * Describes the van as a TrafficCarSpec and offers it as a prefab through a wrapper round
 * BuildTrafficCar.
 */
#include "prefabs/TrafficVan.h"

#include "engine/data/Prefab.h"
#include "prefabs/TrafficCar.h"

namespace scenes {

namespace {
// The cabin reaches from -2.35 to 1.55 m along a body that ends at 2.5 m, which leaves 0.95 m of
// bonnet.
const TrafficCarSpec kVan = {
    .name = "FLW_Van",
    .vehicleType = FLW_VehicleTypes::VehicleType::Van,
    .mass = 2200.0f,
    .bodySize = {1.95f, 1.1f, 5.0f},
    .cabinSize = {1.9f, 0.9f, 3.9f},
    .cabinZ = -0.4f,
    .groundClearance = 0.35f,
    .wheelRadius = 0.35f,
    .track = 0.82f,
    .frontAxleZ = 1.7f,
    .rearAxleZ = -1.6f,
    .spring = 55000.0f,
    .damper = 5000.0f,
    .engineTorque = 380.0f,
    .maximumSpeed = 130.0f,
    .brakeTorque = 1800.0f,
    .steerAngle = 38.0f,
    .enginePitch = 55.0f,
    .paint = {0.9f, 0.9f, 0.9f, 1.0f},
};
}  // namespace

engine::GameObject* BuildTrafficVan() {
    return BuildTrafficCar(kVan);
}

void RegisterTrafficVanPrefab() {
    engine::Prefab::Register(kVan.name, BuildTrafficVan);
}

}  // namespace scenes
