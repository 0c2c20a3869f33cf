#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// Burns fuel by engine rpm and stops the engine when dry (an add-on).
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_FuelTank : public MOTA_Component {
  public:
    void Reload() {}
};
