#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Handling.h"

#include "engine/core/Debug.h"

#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeLevels.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"

namespace {

MOTA_Stability* Target(MOTA_VehicleUpgrade_Handling& part) {
    MOTA_CarController* hub = part.CarController();
    if (MOTA_Stability* stability = hub ? hub->Stability() : nullptr) return stability;
    engine::Debug::LogError(
        "Stability component couldn't found in the vehicle. MOTA_VehicleUpgrade_Handling needs it "
        "to upgrade handling.");
    part.SetEnabled(false);
    return nullptr;
}

}  // namespace

void MOTA_VehicleUpgrade_Handling::Initialize() {
    UpdateStats();
}

void MOTA_VehicleUpgrade_Handling::UpdateStats() {
    MOTA_Stability* stability = Target(*this);
    if (!stability) return;
    if (!(defHandling > 0.0f)) defHandling = stability->tractionHelperStrength;
    stability->tractionHelperStrength =
        mota_upgrade_levels::Scaled(defHandling, efficiency, _handlingLevel);
}

void MOTA_VehicleUpgrade_Handling::Restore() {
    _handlingLevel = 0;
    MOTA_Stability* stability = Target(*this);
    if (!stability) return;
    if (!(defHandling > 0.0f)) defHandling = stability->tractionHelperStrength;
    stability->tractionHelperStrength = defHandling;
}

void MOTA_VehicleUpgrade_Handling::Update() {
    Target(*this);
}
