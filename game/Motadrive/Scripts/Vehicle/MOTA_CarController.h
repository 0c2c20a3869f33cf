#pragma once
#include "engine/core/Routine.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"

/// The hub on the root of every vehicle. Every frame, before the parts, it gathers the
/// player's inputs from the input part, averages the inputs that reached the axles and mirrors
/// the drivetrain's state, so every reader looks in one place. It also switches the engine for
/// the game, forwards collisions and applies the selected behaviour preset.
class MOTA_CarController : public MOTA_MainComponent {
  public:
    static constexpr int executionOrder = -10;

    // Authored: how this vehicle may be driven; the game and the facade switch them.
    bool canControl = true;
    bool externalControl = false;
    bool ineffectiveBehavior = false;

    // Run-time state: mirrored from the parts every frame, so every reader looks here.
    float engineRPM = 0.0f;                       ///< rpm
    float minEngineRPM = 800.0f;                  ///< rpm
    float maxEngineRPM = 8000.0f;                 ///< rpm
    int currentGear = 0;                          ///< 0 = first gear
    float currentGearRatio = 1.0f;                ///< unitless
    float lastGearRatio = 1.0f;                   ///< unitless, the highest gear's
    float differentialRatio = 1.0f;               ///< unitless, final drive
    float speed = 0.0f;                           ///< km/h, negative backwards
    float wheelRPM2Speed = 0.0f;                  ///< km/h implied by the powered wheels
    float maximumSpeed = 0.0f;                    ///< km/h at maximum rpm in the highest gear
    float tractionWheelRPM2EngineRPM = 0.0f;      ///< rpm
    float targetWheelSpeedForCurrentGear = 0.0f;  ///< km/h
    float producedEngineTorque = 0.0f;            ///< N·m
    float producedGearboxTorque = 0.0f;           ///< N·m
    float producedDifferentialTorque = 0.0f;      ///< N·m
    int direction = 1;                            ///< -1 in reverse
    bool engineStarting = false;
    bool engineRunning = false;
    bool shiftingNow = false;
    bool reversingNow = false;
    float steerAngle = 0.0f;  ///< degrees, front axle
    // What the parts actually apply.
    float fuelInput_V = 0.0f;       ///< [0, 1]
    float throttleInput_V = 0.0f;   ///< [0, 1]
    float brakeInput_V = 0.0f;      ///< [0, 1]
    float steerInput_V = 0.0f;      ///< [-1, 1]
    float handbrakeInput_V = 0.0f;  ///< [0, 1]
    float clutchInput_V = 0.0f;     ///< [0, 1], 1 = disengaged
    float gearInput_V = 1.0f;       ///< [0, 1]
    float nosInput_V = 0.0f;        ///< [0, 1]
    // What the input part requests.
    float throttleInput_P = 0.0f;   ///< [0, 1]
    float brakeInput_P = 0.0f;      ///< [0, 1]
    float steerInput_P = 0.0f;      ///< [-1, 1]
    float handbrakeInput_P = 0.0f;  ///< [0, 1]
    float clutchInput_P = 0.0f;     ///< [0, 1], 1 = disengaged
    float nosInput_P = 0.0f;        ///< [0, 1]
    bool lowBeamLights = false;
    bool highBeamLights = false;
    bool indicatorsLeftLights = false;
    bool indicatorsRightLights = false;
    bool indicatorsAllLights = false;

    float physicalSpeed() const { return speed; }
    float absoluteSpeed() const { return speed < 0.0f ? -speed : speed; }
    /// Any axle of the axle manager touches the ground.
    bool IsGrounded();

    void SetCanControl(bool state) { canControl = state; }
    /// At once, without the engine part's one-second start.
    void StartEngine();
    void KillEngine();
    using MOTA_MainComponent::SetEngine;
    void SetEngine(bool state);
    /// Heard on the hub's wheelDeflated and wheelInflated: tells the sound part.
    void OnWheelDeflated();
    void OnWheelInflated();
    /// Applies the selected behaviour preset one physics step later.
    void CheckBehavior();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

  private:
    bool RaisesPlayerEvents();
    void GatherPlayerInputs();
    void GatherVehicleInputs();
    void MirrorDrivetrain();
    engine::Routine ApplyBehavior(MOTA_Settings::BehaviorType preset);
};
