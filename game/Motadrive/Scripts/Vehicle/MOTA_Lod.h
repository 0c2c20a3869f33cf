#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// Switches parts of a far vehicle off.
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_Lod : public MOTA_Component {
  public:
    static constexpr int executionOrder = 10;

    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override {}
};
