/*
 * Scales the differential's final drive ratio with the part's level. Each update starts from the
 * ratio captured in defRatio, not from the current one, so repeated updates do not compound.
 */
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Speed.h"

#include <algorithm>

#include "engine/core/Debug.h"

#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeLevels.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Differential.h"

namespace {

// A missing controller or differential logs an error, switches the part off and gives null, on
// which both callers stop.
MOTA_Differential* Target(MOTA_VehicleUpgrade_Speed& part) {
    MOTA_CarController* hub = part.CarController();
    if (MOTA_Differential* differential = hub ? hub->Differential() : nullptr) return differential;
    engine::Debug::LogError(
        "Differential couldn't found in the vehicle. MOTA_VehicleUpgrade_Speed needs it to upgrade "
        "the speed level");
    part.SetEnabled(false);
    return nullptr;
}

}  // namespace

void MOTA_VehicleUpgrade_Speed::Initialize() {
    UpdateStats();
}

void MOTA_VehicleUpgrade_Speed::UpdateStats() {
    MOTA_Differential* differential = Target(*this);
    if (!differential) return;
    // The capture must come before the first write below; the negated test also catches a NaN.
    if (!(defRatio > 0.0f)) defRatio = differential->finalDriveRatio;
    // A shorter final drive at most 40 % below the authored one, reached at efficiency 2.
    const float target =
        defRatio + (defRatio * 0.6f - defRatio) * std::clamp(efficiency - 1.0f, 0.0f, 1.0f);
    // With defRatio 4 and efficiency 1.2, target is 4 - 1.6 * 0.2 = 3.68, reached where Share
    // gives 1.
    differential->finalDriveRatio =
        defRatio + (target - defRatio) * mota_upgrade_levels::Share(_speedLevel);
}

void MOTA_VehicleUpgrade_Speed::Restore() {
    _speedLevel = 0;
    MOTA_Differential* differential = Target(*this);
    if (!differential) return;
    if (!(defRatio > 0.0f)) defRatio = differential->finalDriveRatio;
    differential->finalDriveRatio = defRatio;
}
