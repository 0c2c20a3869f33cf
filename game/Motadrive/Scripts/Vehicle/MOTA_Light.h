#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"

/// One lamp of the vehicle, registered with its lights holder.
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_Light : public MOTA_Component {
  public:
    void Reload() override {}
    /// Joins the lights holder; on a vehicle without one it stays as it is.
    void RegisterWith(MOTA_MainComponent& hub) override {
        if (MOTA_Lights* lights = hub.Lights()) lights->RegisterLight(this);
    }
};
