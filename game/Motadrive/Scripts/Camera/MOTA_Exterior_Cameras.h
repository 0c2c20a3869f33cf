#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

/// The vehicle's hood and wheel camera mounts (an add-on).
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_Exterior_Cameras : public MOTA_Component {
  public:
    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetExteriorCameras);
    }
};
