#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

/// Rolls the body with the wheels' sideways slip (an add-on).
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_BodyTilt : public MOTA_Component {
  public:
    void Reload() override {}
    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetBodyTilt);
    }
};
