#pragma once
#include "engine/core/Routine.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// Mount point of the hood view. Its rigid body hangs on the vehicle's body by a configurable
/// joint, so the view sways with the vehicle.
class MOTA_HoodCamera : public MOTA_Component {
  public:
    /// Switches the body's interpolation off after the next physics step, so the rig's view
    /// does not shake when it settles on the mount.
    void FixShake();

    void Start() override;

  protected:
    /// Outside a vehicle it still owns its joint, which it drops with an error line.
    bool NeedsCarController() const override { return false; }

  private:
    engine::Routine FixShakeDelayed();
};
