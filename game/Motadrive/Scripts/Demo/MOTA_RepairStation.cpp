/*
 * Turns a trigger entry into a repair request by setting a flag on the vehicle's damage part;
 * other colliders are ignored.
 */
#include "Motadrive/Scripts/Demo/MOTA_RepairStation.h"

#include "Motadrive/Scripts/Others/MOTA_TriggerVehicle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"

void MOTA_RepairStation::OnTriggerEnter(engine::Collider* other) {
    MOTA_CarController* vehicle = MOTA_TriggerVehicle(other);
    if (MOTA_Damage* damage = vehicle ? vehicle->Damage() : nullptr) damage->repairNow = true;
}
