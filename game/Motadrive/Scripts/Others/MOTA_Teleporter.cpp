/*
 * Moves a vehicle to the spawn point when its body enters the trigger. Awake reports a missing
 * spawn point and switches the component off; the move itself goes through MOTA::Transport with
 * the point's position and rotation.
 */
#include "Motadrive/Scripts/Others/MOTA_Teleporter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include "Motadrive/Scripts/Manager/MOTA.h"
#include "Motadrive/Scripts/Others/MOTA_TriggerVehicle.h"

void MOTA_Teleporter::Awake() {
    if (spawnPoint) return;
    engine::Debug::LogError("MOTA_Teleporter on " + gameObject()->name +
                            " has no spawn point; it sends nobody.");
    SetEnabled(false);
}

void MOTA_Teleporter::OnTriggerEnter(engine::Collider* other) {
    // A vehicle's sensors (a bus-stop trigger and the like) do not count, only its body.
    if (!other || other->isTrigger() || !spawnPoint) return;
    if (MOTA_CarController* vehicle = MOTA_TriggerVehicle(other))
        MOTA::Transport(vehicle, spawnPoint->position(), spawnPoint->rotation());
}
