#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"

/// One lamp of the vehicle, registered with its lights holder.
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_Light : public MOTA_Component {
  public:
    float strength = 100.0f;     ///< remaining strength
    int breakPoint = 35;         ///< strength at or below which the lamp breaks
    float orgStrength = 100.0f;  ///< strength restored by a repair
    bool broken = false;         ///< a broken lamp stays dark

    /// Damage from a collision near the lamp.
    void OnCollision(float impulse) {
        if (!isActiveAndEnabled() || broken) return;
        strength = strength - impulse * 20.0f > 0.0f ? strength - impulse * 20.0f : 0.0f;
        if (strength <= static_cast<float>(breakPoint)) broken = true;
    }
    void OnRepair() {
        if (!isActiveAndEnabled()) return;
        broken = false;
        strength = orgStrength;
    }
    void Reload() override {}
    /// Joins the lights holder; on a vehicle without one it stays as it is.
    void RegisterWith(MOTA_MainComponent& hub) override {
        if (MOTA_Lights* lights = hub.Lights()) lights->RegisterLight(this);
    }
};
