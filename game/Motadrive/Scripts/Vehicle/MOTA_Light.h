#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// One lamp of the vehicle, registered with its lights holder.
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_Light : public MOTA_Component {
  public:
    void Reload() {}
};
