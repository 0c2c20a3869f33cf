#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Engine.h"

#include "engine/core/Debug.h"

#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeLevels.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"

namespace {

MOTA_Engine* Target(MOTA_VehicleUpgrade_Engine& part) {
    MOTA_CarController* hub = part.CarController();
    if (MOTA_Engine* engine = hub ? hub->Engine() : nullptr) return engine;
    engine::Debug::LogError(
        "Engine couldn't found in the vehicle. MOTA_VehicleUpgrade_Engine needs it to upgrade the "
        "engine level");
    part.SetEnabled(false);
    return nullptr;
}

}  // namespace

void MOTA_VehicleUpgrade_Engine::Initialize() {
    UpdateStats();
}

void MOTA_VehicleUpgrade_Engine::UpdateStats() {
    MOTA_Engine* engine = Target(*this);
    if (!engine) return;
    if (!(defEngine > 0.0f)) defEngine = engine->maximumTorqueAsNM;
    engine->maximumTorqueAsNM = mota_upgrade_levels::Scaled(defEngine, efficiency, _engineLevel);
}

void MOTA_VehicleUpgrade_Engine::Restore() {
    _engineLevel = 0;
    MOTA_Engine* engine = Target(*this);
    if (!engine) return;
    if (!(defEngine > 0.0f)) defEngine = engine->maximumTorqueAsNM;
    engine->maximumTorqueAsNM = defEngine;
}

void MOTA_VehicleUpgrade_Engine::Update() {
    Target(*this);
}
