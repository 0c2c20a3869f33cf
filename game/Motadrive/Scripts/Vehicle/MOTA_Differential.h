#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Enum/MOTA_DifferentialType.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Output.h"

class MOTA_Axle;

/// Multiplies the gearbox torque by the final drive and splits it between the two wheels of
/// its axle by their speed difference and its type.
class MOTA_Differential : public MOTA_Component {
  public:
    using DifferentialType = MOTA_DifferentialType;

    bool overrideDifferential = false;
    DifferentialType differentialType = DifferentialType::Limited;
    float limitedSlipRatio = 80.0f;    ///< %, lock-up of the limited-slip type
    float finalDriveRatio = 3.73f;     ///< unitless
    float receivedTorqueAsNM = 0.0f;   ///< N·m
    float producedTorqueAsNM = 0.0f;   ///< N·m
    float leftWheelRPM = 0.0f;         ///< rpm, absolute
    float rightWheelRPM = 0.0f;        ///< rpm, absolute
    float wheelSlipRatio = 0.0f;       ///< [0, 1]
    float leftWheelSlipRatio = 0.0f;   ///< [0, 1] taken from the left half
    float rightWheelSlipRatio = 0.0f;  ///< [0, 1] taken from the right half
    float outputLeft = 0.0f;           ///< N·m
    float outputRight = 0.0f;          ///< N·m
    engine::Ref<MOTA_Axle> connectedAxle;

    void ReceiveOutput(const MOTA_Output& received);
    void OverrideDifferential(float left, float right);
    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override;

    void FixedUpdate() override;

    /// The split of the physics step for wheels turning at `left` and `right` rpm (absolute).
    void Split(float left, float right);
};
