/*
 * Tells an AI vehicle when it is inside a brake zone. The trigger callbacks trace a collider
 * through its rigidbody, vehicle and add-ons to the driving AI, then report entry on each stay
 * callback that passes the position test, and exit when a collider leaves. The container gathers
 * the zones below it and, on waking, moves the listed ones to the layer that rays skip.
 */
#include "Motadrive/Scripts/AI/MOTA_AIBrakeZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/AI/MOTA_AI.h"
#include "Motadrive/Scripts/AI/MOTA_AIBrakeZonesContainer.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

namespace {

/// The AI driving the vehicle that `collider` belongs to; none for anything else.
MOTA_AI* AIOf(engine::Collider* collider) {
    engine::Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
    MOTA_CarController* vehicle = body ? body->GetComponent<MOTA_CarController>() : nullptr;
    MOTA_OtherAddons* addons = vehicle ? vehicle->OtherAddonsManager() : nullptr;
    return addons ? addons->AI() : nullptr;
}

}  // namespace

void MOTA_AIBrakeZone::Awake() {
    trigger = GetComponent<engine::BoxCollider>();
}

void MOTA_AIBrakeZone::OnTriggerStay(engine::Collider* other) {
    MOTA_AI* ai = AIOf(other);
    if (!ai || !trigger) return;
    // Touching the box is not enough: the vehicle's own origin must lie within the bounds, so a
    // bumper reaching in does not start the braking.
    if (trigger->bounds().Contains(ai->CarController()->transform()->position())) {
        ai->EnteredBrakeZone(this);
    }
}

void MOTA_AIBrakeZone::OnTriggerExit(engine::Collider* other) {
    if (MOTA_AI* ai = AIOf(other)) ai->ExitedBrakeZone();
}

void MOTA_AIBrakeZonesContainer::GetAllBrakeZones() {
    brakeZones.clear();
    // Inactive zones are gathered too, and the list is cleared first so that a second call adds no
    // duplicates.
    for (MOTA_AIBrakeZone* zone : GetComponentsInChildren<MOTA_AIBrakeZone>(true)) {
        brakeZones.push_back(zone);
    }
}

void MOTA_AIBrakeZonesContainer::Awake() {
    constexpr int kIgnoreRaycast = 2;
    for (const auto& zone : brakeZones) {
        if (zone) zone->gameObject()->SetLayer(kIgnoreRaycast);
    }
}
