#pragma once
#include "engine/core/Routine.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// Mount point of the wheel view.
class MOTA_WheelCamera : public MOTA_Component {
  public:
    /// Interpolation off for one physics step, then on again.
    void FixShake();

  private:
    engine::Routine FixShakeDelayed();
};
