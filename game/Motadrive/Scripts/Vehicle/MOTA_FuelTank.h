#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_GameHud.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

/// Burns fuel by engine rpm while the engine runs and can be refilled (an add-on). It drives the
/// gameplay HUD's fuel gauge; the first dry tank stops the engine and opens the refuel offer,
/// a later one shows the failure panel.
class MOTA_FuelTank : public MOTA_Component {
  public:
    float fuelConsumptionMultiplier = 0.00001f;  ///< fuel units per unit of raw burn
    /// Fuel units now in the tank; the game and the gas station write it. Never below 0.
    float fuelTankCapacity = 60.0f;
    float fuelTankFillAmount = 1.0f;      ///< [0, 1], capacity over full, written every frame
    float fuelConsumption = 20.0f;        ///< raw burn per rpm
    float currentFuelConsumption = 0.0f;  ///< raw burn of the last frame
    /// Fuel units of a full tank: what the tank held when it started.
    float fuelTankCapacityDefault = 60.0f;
    bool stopEngine = true;        ///< a dry tank stops the engine
    bool fuelPanelActive = false;  ///< the refuel offer has been opened; nothing clears it

    /// Fills the tank.
    void Refill();
    /// Adds `amountOfFuel` fuel units per second of the current time step, up to full.
    void Refill(float amountOfFuel);

    void Reload() override {}
    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetFuelTank);
    }

    void Start() override;
    void Update() override;

  private:
    void RunDry();

    MOTA_GameHud hud_{"MOTA_FuelTank"};
};
