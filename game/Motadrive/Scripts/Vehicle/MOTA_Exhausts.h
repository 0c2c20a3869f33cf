#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

class MOTA_Exhaust;

/// Holder of the vehicle's exhausts (an add-on).
class MOTA_Exhausts : public MOTA_Component {
  public:
    /// Every exhaust below the vehicle root, inactive ones included. Gathered on the first read
    /// and again whenever one has gone, so the sound's per-frame reads do not search the
    /// vehicle.
    const std::vector<engine::Ref<MOTA_Exhaust>>& Exhaust();
    /// The exhausts below this holder's own object.
    void GetAllExhausts();
    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetExhausts);
    }

  private:
    std::vector<engine::Ref<MOTA_Exhaust>> _exhausts;
};
