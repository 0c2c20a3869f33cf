#pragma once
#include "engine/core/Time.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

/// Burns fuel by engine rpm and stops the engine when dry (an add-on).
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_FuelTank : public MOTA_Component {
  public:
    float fuelTankCapacity = 60.0f;         ///< fuel units in the tank
    float fuelTankCapacityDefault = 60.0f;  ///< fuel units of a full tank

    /// Adds `amountOfFuel` per second of the current step, never beyond a full tank.
    void Refill(float amountOfFuel) {
        fuelTankCapacity += amountOfFuel * engine::Time::deltaTime();
        if (fuelTankCapacity > fuelTankCapacityDefault) fuelTankCapacity = fuelTankCapacityDefault;
    }
    void Reload() override {}
    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetFuelTank);
    }
};
