#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

class MOTA_CarController;
class MOTA_TruckTrailer;

/// A hitch: one behind a vehicle (an add-on), one on a trailer's kingpin; it may live outside
/// any vehicle. The vehicle's hitch couples the trailer whose hitch it touches.
class MOTA_TrailerAttacher : public MOTA_Component {
  public:
    engine::Ref<MOTA_TruckTrailer> attachedTrailer;  ///< the last one coupled; kept after
    engine::Ref<engine::BoxCollider> trigger;

    /// The first trailer on the hitch's object or its parents, inactive ones included.
    MOTA_TruckTrailer* Trailer();
    /// Uncouples the trailer that `vehicle`'s hitch last coupled; false when it holds none.
    static bool DetachTrailerOf(MOTA_CarController* vehicle);

    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetTrailAttacher);
    }
    void OnTriggerEnter(engine::Collider* other) override;

  protected:
    bool NeedsCarController() const override { return false; }

  private:
    engine::Ref<MOTA_TruckTrailer> _trailer;
};
