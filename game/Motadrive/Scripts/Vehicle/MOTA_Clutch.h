#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Output.h"

/// Passes a share of the engine torque on; the automatic clutch disengages at low rpm, when
/// standing still, while shifting and while the handbrake is pulled.
class MOTA_Clutch : public MOTA_Component {
  public:
    bool overrideClutch = false;
    float clutchInput = 1.0f;      ///< [0, 1], 1 = fully disengaged, 0 = engaged
    float clutchInputRaw = 1.0f;   ///< [0, 1], requested
    float clutchInputRaw2 = 1.0f;  ///< [0, 1]
    float clutchInertia = 0.125f;  ///< s
    bool automaticClutch = true;
    bool forceToNeutralWhileShifting = true;
    bool forceToNeutralWhileHandbraking = true;
    float engageRPM = 1000.0f;        ///< rpm
    float receivedTorqueAsNM = 0.0f;  ///< N·m
    float producedTorqueAsNM = 0.0f;  ///< N·m
    MOTA_Event_Output outputEvent;
    MOTA_Output output;
    float velocity = 0.0f;           ///< 1/s, smoothing state
    float clutchInputRawOld = 0.0f;  ///< [0, 1]

    void ReceiveOutput(const MOTA_Output& received);
    void OverrideInput(float value);
    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override;

    void Update() override;
    void FixedUpdate() override;
};
