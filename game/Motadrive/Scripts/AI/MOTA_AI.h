#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// Drives the vehicle along waypoints (an add-on); an AI vehicle is no player vehicle.
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_AI : public MOTA_Component {
  public:
    void Reload() {}
};
