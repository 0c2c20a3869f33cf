#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeComponent.h"

class MOTA_VehicleUpgrade_Brake;
class MOTA_VehicleUpgrade_Engine;
class MOTA_VehicleUpgrade_Handling;
class MOTA_VehicleUpgrade_Speed;

/// Holds the four performance upgrades, restores their levels from the loadout and raises
/// them one step at a time for the upgrade buttons.
class MOTA_VehicleUpgrade_UpgradeManager : public MOTA_UpgradeComponent {
  public:
    /// The first part of each kind below the manager, else a new child "Engine", "Brake",
    /// "Handling" or "Speed" carrying one.
    MOTA_VehicleUpgrade_Engine* engine();
    MOTA_VehicleUpgrade_Brake* brake();
    MOTA_VehicleUpgrade_Handling* handling();
    MOTA_VehicleUpgrade_Speed* speed();

    int EngineLevel();
    int BrakeLevel();
    int HandlingLevel();
    int SpeedLevel();

    void Initialize();
    using MOTA_UpgradeComponent::Initialize;
    /// One level up, stored; nothing at level 5.
    void UpgradeEngine();
    void UpgradeBrake();
    void UpgradeHandling();
    void UpgradeSpeed();
    /// That level (at most 4), applied but neither put into the loadout nor stored.
    void UpgradeEngineWithoutSave(int level);
    void UpgradeBrakeWithoutSave(int level);
    void UpgradeHandlingWithoutSave(int level);
    void UpgradeSpeedWithoutSave(int level);
    void Restore();

  private:
    engine::Ref<MOTA_VehicleUpgrade_Engine> _engine;
    engine::Ref<MOTA_VehicleUpgrade_Brake> _brake;
    engine::Ref<MOTA_VehicleUpgrade_Handling> _handling;
    engine::Ref<MOTA_VehicleUpgrade_Speed> _speed;
};
