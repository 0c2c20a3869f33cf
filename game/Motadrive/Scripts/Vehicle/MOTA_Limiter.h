#pragma once
#include <vector>

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

/// Cuts fuel above a top speed set per gear (an add-on).
class MOTA_Limiter : public MOTA_Component {
  public:
    /// km/h per forward gear, indexed by the gearbox's current gear; the vehicle's authoring
    /// gives one entry of 999 per gear ratio.
    std::vector<float> limitSpeedAtGear;
    bool limitingNow = false;

    void Reload() override { limitingNow = false; }
    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetLimiter);
    }

    void Update() override;

  private:
    /// The gear last reported without an entry, so the fault is logged once per gear change.
    int gearWithoutEntry_ = -1;
};
