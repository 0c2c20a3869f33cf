/*
 * Turns contact between two hitches into a coupling: the touched hitch leads to its trailer, the
 * touching hitch to its vehicle, and the trailer then does the joint work itself.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_TrailerAttacher.h"

#include "engine/core/GameObject.h"

#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TruckTrailer.h"

MOTA_TruckTrailer* MOTA_TrailerAttacher::Trailer() {
    // The lookup repeats on each call until a trailer is found, then the found one is reused.
    if (!_trailer) _trailer = GetComponentInParent<MOTA_TruckTrailer>(true);
    return _trailer.get();
}

bool MOTA_TrailerAttacher::DetachTrailerOf(MOTA_CarController* vehicle) {
    MOTA_OtherAddons* addons = vehicle ? vehicle->OtherAddonsManager() : nullptr;
    MOTA_TrailerAttacher* hitch = addons ? addons->TrailAttacher() : nullptr;
    MOTA_TruckTrailer* trailer = hitch ? hitch->attachedTrailer.get() : nullptr;
    if (!trailer) return false;
    // The hitch's own reference is left in place, so a second call finds the same trailer again
    // and also returns true.
    trailer->DetachTrailer();
    return true;
}

void MOTA_TrailerAttacher::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    auto* otherHitch = other->GetComponent<MOTA_TrailerAttacher>();
    MOTA_TruckTrailer* trailer = otherHitch ? otherHitch->Trailer() : nullptr;
    if (!trailer) return;
    attachedTrailer = trailer;
    MOTA_CarController* vehicle = GetComponentInParent<MOTA_CarController>(true);
    if (!vehicle) return;  // the trailer's own hitch touching another hitch
    trailer->AttachTrailer(vehicle);
}
