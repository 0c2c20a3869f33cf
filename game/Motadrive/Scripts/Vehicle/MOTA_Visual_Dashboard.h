#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// The cockpit's steering wheel, needles and interior lights (an add-on).
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_Visual_Dashboard : public MOTA_Component {
  public:
    void Reload() {}
};
