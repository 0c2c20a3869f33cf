#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

/// Drives the vehicle along waypoints (an add-on); an AI vehicle is no player vehicle.
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_AI : public MOTA_Component {
  public:
    void Reload() override {}
    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetAI);
    }
};
