#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

/// Couples a trailer; it may live outside any vehicle (an add-on).
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_TrailerAttacher : public MOTA_Component {
  public:
    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetTrailAttacher);
    }

  protected:
    bool NeedsCarController() const override { return false; }
};
