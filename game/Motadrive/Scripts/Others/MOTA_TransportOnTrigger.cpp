/*
 * Moves an entering vehicle to a target, with the choice of keeping its heading and its motion.
 * Awake switches the component off without a target, and OnTriggerEnter filters out sensors and
 * colliders without a vehicle before calling MOTA::Transport.
 */
#include "Motadrive/Scripts/Others/MOTA_TransportOnTrigger.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include "Motadrive/Scripts/Manager/MOTA.h"
#include "Motadrive/Scripts/Others/MOTA_TriggerVehicle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

void MOTA_TransportOnTrigger::Awake() {
    if (transportToHere) return;
    engine::Debug::LogError("MOTA_TransportOnTrigger on " + gameObject()->name +
                            " has no target; it moves nobody.");
    SetEnabled(false);
}

void MOTA_TransportOnTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->isTrigger() || !transportToHere) return;
    MOTA_CarController* vehicle = MOTA_TriggerVehicle(other);
    if (!vehicle) return;
    const engine::Quaternion rotation =
        resetRotation ? transportToHere->rotation() : vehicle->transform()->rotation();
    MOTA::Transport(vehicle, transportToHere->position(), rotation, resetVelocity);
}
