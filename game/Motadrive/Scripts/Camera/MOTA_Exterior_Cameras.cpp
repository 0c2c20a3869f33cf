/*
 * Looks up the camera mounts on first request and hands itself to the vehicle's add-ons through
 * their setter.
 */
#include "Motadrive/Scripts/Camera/MOTA_Exterior_Cameras.h"

#include "engine/core/GameObject.h"

#include "Motadrive/Scripts/Camera/MOTA_HoodCamera.h"
#include "Motadrive/Scripts/Camera/MOTA_WheelCamera.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

MOTA_HoodCamera* MOTA_Exterior_Cameras::HoodCamera() {
    // Only a found mount ends the search; without one, the children are searched again on each
    // call.
    if (!_hoodCamera) _hoodCamera = gameObject()->GetComponentInChildren<MOTA_HoodCamera>(true);
    return _hoodCamera.get();
}

MOTA_WheelCamera* MOTA_Exterior_Cameras::WheelCamera() {
    if (!_wheelCamera) _wheelCamera = gameObject()->GetComponentInChildren<MOTA_WheelCamera>(true);
    return _wheelCamera.get();
}

void MOTA_Exterior_Cameras::RegisterWith(MOTA_MainComponent& hub) {
    MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetExteriorCameras);
}
