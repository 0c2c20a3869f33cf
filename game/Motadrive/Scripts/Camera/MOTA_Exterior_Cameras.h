#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

class MOTA_HoodCamera;
class MOTA_WheelCamera;

/// The vehicle's hood and wheel camera mounts (an add-on).
class MOTA_Exterior_Cameras : public MOTA_Component {
  public:
    /// The first mount below this part, inactive ones included, cached.
    MOTA_HoodCamera* HoodCamera();
    MOTA_WheelCamera* WheelCamera();

    void RegisterWith(MOTA_MainComponent& hub) override;

  private:
    engine::Ref<MOTA_HoodCamera> _hoodCamera;
    engine::Ref<MOTA_WheelCamera> _wheelCamera;
};
