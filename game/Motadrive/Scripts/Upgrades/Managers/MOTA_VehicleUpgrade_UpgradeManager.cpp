/*
 * Reaches four upgrade parts through accessors that find or create them on first use, then drives
 * them all the same way. Initialize copies the loadout's levels into the parts, the Upgrade
 * methods raise a level by one and commit, and the WithoutSave variants set a given level without
 * committing. A new level is set before UpdateStats or the part's own Initialize is called.
 */
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_UpgradeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "Motadrive/Scripts/Customization/MOTA_CustomizationLoadout.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Brake.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Engine.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Handling.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Speed.h"

namespace {

constexpr int kTopLevel = MOTA_CustomizationLoadout::maxLevel;

template <class T>
T* PartOrNew(engine::Ref<T>& cache, MOTA_VehicleUpgrade_UpgradeManager& manager, const char* name) {
    // Passing true lets the search find inactive parts as well, so a switched-off part is reused
    // instead of getting a duplicate beside it.
    if (!cache) cache = manager.GetComponentInChildren<T>(true);
    if (!cache) {
        engine::GameObject* child = engine::GameObject::Create(name, manager.transform());
        // Zero position and identity rotation place the new child exactly on the manager.
        child->transform()->SetLocalPosition(engine::Vector3::zero());
        child->transform()->SetLocalRotation(engine::Quaternion::identity());
        // Filling the cache here means the next call returns this same part without searching or
        // creating again.
        cache = child->AddComponent<T>();
    }
    return cache.get();
}

}  // namespace

MOTA_VehicleUpgrade_Engine* MOTA_VehicleUpgrade_UpgradeManager::engine() {
    return PartOrNew(_engine, *this, "Engine");
}
MOTA_VehicleUpgrade_Brake* MOTA_VehicleUpgrade_UpgradeManager::brake() {
    return PartOrNew(_brake, *this, "Brake");
}
MOTA_VehicleUpgrade_Handling* MOTA_VehicleUpgrade_UpgradeManager::handling() {
    return PartOrNew(_handling, *this, "Handling");
}
MOTA_VehicleUpgrade_Speed* MOTA_VehicleUpgrade_UpgradeManager::speed() {
    return PartOrNew(_speed, *this, "Speed");
}

// Reading a level is not passive: it goes through the accessor, so the first read can add a child
// object to the vehicle. The other three level getters work the same way.
int MOTA_VehicleUpgrade_UpgradeManager::EngineLevel() {
    return engine()->EngineLevel();
}
int MOTA_VehicleUpgrade_UpgradeManager::BrakeLevel() {
    return brake()->BrakeLevel();
}
int MOTA_VehicleUpgrade_UpgradeManager::HandlingLevel() {
    return handling()->HandlingLevel();
}
int MOTA_VehicleUpgrade_UpgradeManager::SpeedLevel() {
    return speed()->SpeedLevel();
}

void MOTA_VehicleUpgrade_UpgradeManager::Initialize() {
    MOTA_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    // A stored level above the top one is skipped, so the part keeps the level it already has. Its
    // Initialize still runs, and must come after the setter to see the loadout's level.
    if (loadout->engineLevel <= kTopLevel) engine()->SetEngineLevel(loadout->engineLevel);
    engine()->Initialize();
    if (loadout->brakeLevel <= kTopLevel) brake()->SetBrakeLevel(loadout->brakeLevel);
    brake()->Initialize();
    if (loadout->handlingLevel <= kTopLevel) handling()->SetHandlingLevel(loadout->handlingLevel);
    handling()->Initialize();
    if (loadout->speedLevel <= kTopLevel) speed()->SetSpeedLevel(loadout->speedLevel);
    speed()->Initialize();
}

void MOTA_VehicleUpgrade_UpgradeManager::UpgradeEngine() {
    // At level 4 a call moves the part to 5 and commits; the next call stops here, with neither a
    // stats update nor a commit.
    if (EngineLevel() >= kTopLevel) return;
    engine()->SetEngineLevel(EngineLevel() + 1);
    engine()->UpdateStats();
    Commit();
}

void MOTA_VehicleUpgrade_UpgradeManager::UpgradeBrake() {
    if (BrakeLevel() >= kTopLevel) return;
    brake()->SetBrakeLevel(BrakeLevel() + 1);
    brake()->UpdateStats();
    Commit();
}

void MOTA_VehicleUpgrade_UpgradeManager::UpgradeHandling() {
    if (HandlingLevel() >= kTopLevel) return;
    handling()->SetHandlingLevel(HandlingLevel() + 1);
    handling()->UpdateStats();
    Commit();
}

void MOTA_VehicleUpgrade_UpgradeManager::UpgradeSpeed() {
    if (SpeedLevel() >= kTopLevel) return;
    speed()->SetSpeedLevel(SpeedLevel() + 1);
    speed()->UpdateStats();
    Commit();
}

// The level is absolute, not added to the current one, so repeating a call with the same value
// does not accumulate.
void MOTA_VehicleUpgrade_UpgradeManager::UpgradeEngineWithoutSave(int level) {
    if (level >= kTopLevel) return;
    engine()->SetEngineLevel(level);
    engine()->UpdateStats();
}

void MOTA_VehicleUpgrade_UpgradeManager::UpgradeBrakeWithoutSave(int level) {
    if (level >= kTopLevel) return;
    brake()->SetBrakeLevel(level);
    brake()->UpdateStats();
}

void MOTA_VehicleUpgrade_UpgradeManager::UpgradeHandlingWithoutSave(int level) {
    if (level >= kTopLevel) return;
    handling()->SetHandlingLevel(level);
    handling()->UpdateStats();
}

void MOTA_VehicleUpgrade_UpgradeManager::UpgradeSpeedWithoutSave(int level) {
    if (level >= kTopLevel) return;
    speed()->SetSpeedLevel(level);
    speed()->UpdateStats();
}

// Going through the accessors means a part that does not exist yet is created before it is
// restored. No Commit happens here.
void MOTA_VehicleUpgrade_UpgradeManager::Restore() {
    engine()->Restore();
    brake()->Restore();
    handling()->Restore();
    speed()->Restore();
}
