#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

/// Nitrous: multiplies engine torque while its charge lasts and recharges after a pause (an
/// add-on).
class MOTA_Nos : public MOTA_Component {
  public:
    bool nosInUse = false;
    float torqueMultiplier = 1.5f;  ///< unitless
    float amount = 1.0f;            ///< [0, 1], charge left, share of durationTime
    float durationTime = 3.0f;      ///< s of a full charge
    float timer = 3.0f;             ///< s of charge left
    float regenerateTime = 2.0f;    ///< s before recharging
    float regenerateTimer = 1.0f;   ///< s since the nitrous was last used
    float regenerateRate = 1.0f;    ///< s of charge regained per second

    void Reload() override { nosInUse = false; }
    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetNos);
    }

    void Update() override;
};
