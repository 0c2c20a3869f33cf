#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// The driving aids: ABS, ESP, TCS and the steering, traction and angular-drag helpers.
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_Stability : public MOTA_Component {
  public:
    bool ABS = true;
    bool ESP = true;
    bool TCS = true;
    bool steeringHelper = true;
    bool tractionHelper = true;
    bool angularDragHelper = false;
    float steerHelperStrength = 0.1f;        ///< [0, 1]
    float tractionHelperStrength = 0.1f;     ///< [0, 1]
    float angularDragHelperStrength = 0.1f;  ///< [0, 1]

    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override {}
};
