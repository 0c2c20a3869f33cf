#pragma once
#include <vector>

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

/// Cuts fuel above a top speed set per gear (an add-on).
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_Limiter : public MOTA_Component {
  public:
    std::vector<float> limitSpeedAtGear;  ///< km/h per forward gear
    bool limitingNow = false;

    void Reload() override { limitingNow = false; }
    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetLimiter);
    }
};
