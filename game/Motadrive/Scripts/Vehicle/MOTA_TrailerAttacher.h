#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// Couples a trailer; it may live outside any vehicle (an add-on).
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_TrailerAttacher : public MOTA_Component {
  public:
};
