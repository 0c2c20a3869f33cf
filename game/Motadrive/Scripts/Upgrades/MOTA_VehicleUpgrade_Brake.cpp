#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Brake.h"

#include "engine/core/Debug.h"

#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeLevels.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

namespace {

MOTA_Axles::AxleList* Target(MOTA_VehicleUpgrade_Brake& part) {
    MOTA_CarController* hub = part.CarController();
    MOTA_Axles* manager = hub ? hub->AxleManager() : nullptr;
    if (manager && !manager->Axles().empty()) return &manager->Axles();
    engine::Debug::LogError(
        "Axles couldn't found in your vehicle. MOTA_VehicleUpgrade_Brake needs it to upgrade the "
        "brake level.");
    part.SetEnabled(false);
    return nullptr;
}

}  // namespace

void MOTA_VehicleUpgrade_Brake::Initialize() {
    UpdateStats();
}

void MOTA_VehicleUpgrade_Brake::Capture(const MOTA_Axles::AxleList& axles) {
    if (defAxleBrakes.empty()) {
        for (const auto& axle : axles) defAxleBrakes.push_back(axle ? axle->maxBrakeTorque : 0.0f);
    }
    if (defBrake > 0.0f) return;
    // A vehicle with one axle has no front axle of its own: that axle leads.
    MOTA_Axle* front = CarController()->FrontAxle();
    if (!front) front = axles.front().get();
    if (front) defBrake = front->maxBrakeTorque;
}

void MOTA_VehicleUpgrade_Brake::UpdateStats() {
    MOTA_Axles::AxleList* axles = Target(*this);
    if (!axles) return;
    Capture(*axles);
    const float torque = mota_upgrade_levels::Scaled(defBrake, efficiency, _brakeLevel);
    for (const auto& axle : *axles)
        if (axle) axle->maxBrakeTorque = torque;
}

void MOTA_VehicleUpgrade_Brake::Restore() {
    _brakeLevel = 0;
    MOTA_Axles::AxleList* axles = Target(*this);
    if (!axles) return;
    Capture(*axles);
    for (size_t i = 0; i < axles->size() && i < defAxleBrakes.size(); ++i)
        if (MOTA_Axle* axle = (*axles)[i].get()) axle->maxBrakeTorque = defAxleBrakes[i];
}
