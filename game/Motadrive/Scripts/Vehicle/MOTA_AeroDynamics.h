#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// Down force, air and rolling resistance and the vehicle's centre of mass.
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_AeroDynamics : public MOTA_Component {
  public:
    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override {}
};
