#pragma once
#include "engine/core/AnimationCurve.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// Turns the player's input record into the inputs the hub reads.
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_Input : public MOTA_Component {
  public:
    float throttleInput = 0.0f;
    float steerInput = 0.0f;  ///< -1..1
    float brakeInput = 0.0f;
    float handbrakeInput = 0.0f;
    float clutchInput = 0.0f;
    float nosInput = 0.0f;
    /// Steering factor by absolute speed (km/h).
    engine::AnimationCurve steeringCurve{{0.0f, 1.0f}, {100.0f, 0.2f}, {200.0f, 0.15f}};
    bool steeringLimiter = true;
    bool counterSteering = true;
    float counterSteerFactor = 0.5f;
    float steerInputCounter = 0.0f;
    bool applyBrakeOnDisable = true;
    bool applyHandBrakeOnDisable = true;

    void ResetInputs() {
        throttleInput = steerInput = brakeInput = handbrakeInput = clutchInput = nosInput = 0.0f;
        steerInputCounter = 0.0f;
    }
};
