#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// The vehicle's customisation and its saved loadout.
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_Customizer : public MOTA_Component {
  public:
    static constexpr int executionOrder = 10;

    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override {}
};
