/*
 * Deflates the tyres whose wheel position lies within the strip's box. Awake finds the box and
 * makes it a trigger, or switches the component off; OnTriggerStay then tests each wheel of the
 * touching vehicle separately and has the damage part refresh.
 */
#include "Motadrive/Scripts/Others/MOTA_SpikeStrip.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include "Motadrive/Scripts/Others/MOTA_TriggerVehicle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

void MOTA_SpikeStrip::Awake() {
    col = GetComponent<engine::BoxCollider>();
    if (engine::BoxCollider* box = col.get()) {
        box->SetIsTrigger(true);
        return;
    }
    engine::Debug::LogError("MOTA_SpikeStrip on " + gameObject()->name +
                            " has no box collider; it deflates nothing.");
    SetEnabled(false);
}

void MOTA_SpikeStrip::OnTriggerStay(engine::Collider* other) {
    engine::BoxCollider* box = col.get();
    MOTA_CarController* vehicle = MOTA_TriggerVehicle(other);
    // The component's own switch is tested here as well, so a strip that is off does nothing even
    // if the call arrives.
    if (!enabled() || !box || !vehicle) return;
    const engine::Bounds bounds = box->bounds();
    MOTA_Damage* damage = vehicle->Damage();
    for (const engine::Ref<MOTA_WheelCollider>& wheel : vehicle->AllWheelColliders()) {
        // Touching the trigger with the body is not enough: with only the front wheels inside, the
        // rear tyres keep their air. The test uses the wheel's centre point, so the box has to
        // reach up to that height.
        if (!wheel || !bounds.Contains(wheel->transform()->position())) continue;
        wheel->Deflate();
        if (!damage) continue;
        // The damage part shows its stored damage again, the flat tyre with it.
        damage->deformingNow = true;
        damage->deformed = false;
        damage->repairNow = false;
        damage->repaired = false;
    }
}
