#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

namespace engine {
class Transform;
}

class MOTA_WheelCollider;

/// Two wheel parts: every physics step it turns the player's inputs into a smoothed steering
/// angle, brake and handbrake torques and anti-roll forces, and hands them with the
/// differential's motor torque to its wheels.
class MOTA_Axle : public MOTA_Component {
  public:
    engine::Ref<engine::Transform> leftWheelModel;
    engine::Ref<engine::Transform> rightWheelModel;
    engine::Ref<MOTA_WheelCollider> leftWheelCollider;
    engine::Ref<MOTA_WheelCollider> rightWheelCollider;
    float antirollForce = 500.0f;  ///< N per m of travel difference
    bool isPower = false;
    bool isSteer = false;
    bool isBrake = false;
    bool isHandbrake = false;
    float powerMultiplier = 1.0f;      ///< unitless
    float steerMultiplier = 1.0f;      ///< unitless
    float brakeMultiplier = 1.0f;      ///< unitless
    float handbrakeMultiplier = 1.0f;  ///< unitless
    float throttleInput = 0.0f;        ///< [0, 1]
    float brakeInput = 0.0f;           ///< [0, 1]
    float steerInput = 0.0f;           ///< [-1, 1]
    float handbrakeInput = 0.0f;       ///< [0, 1]
    float steerAngle = 0.0f;           ///< degrees
    float steerSpeed = 1.0f;           ///< unitless steering rate factor
    bool isGrounded = false;
    float maxBrakeTorque = 3500.0f;                ///< N·m at full brake
    float maxSteerAngle = 40.0f;                   ///< degrees at full lock
    float tractionHelpedSidewaysStiffness = 1.0f;  ///< unitless factor on the sideways stiffness
    float producedMotorTorqueNM_Left = 0.0f;       ///< N·m
    float producedMotorTorqueNM_Right = 0.0f;      ///< N·m
    float producedBrakeTorqueNM = 0.0f;            ///< N·m
    float producedHandbrakeTorqueNM = 0.0f;        ///< N·m

    void ReceiveOutput(float left, float right);
    void Reload() override;
    /// Appended to the axle manager's list unless listed; without a manager it disables itself.
    void RegisterWith(MOTA_MainComponent& hub) override;

    void Update() override;
    void FixedUpdate() override;

  private:
    void ApplyAntiRoll();
};
