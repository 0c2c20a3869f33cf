/*
 * Turns a touched collider into its vehicle hub by a parent lookup; null gives null.
 */
#include "Motadrive/Scripts/Others/MOTA_TriggerVehicle.h"

#include "engine/physics/Collider.h"

#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

MOTA_CarController* MOTA_TriggerVehicle(const engine::Collider* other) {
    return other ? other->GetComponentInParent<MOTA_CarController>(true) : nullptr;
}
