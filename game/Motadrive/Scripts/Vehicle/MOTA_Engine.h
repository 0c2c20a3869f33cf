#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Routine.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Output.h"

/// Turns fuel into rpm and torque along its curve, with idle control, a rev limiter, an
/// optional turbo and a one-second start. Its torque goes to `outputEvent` (the clutch).
class MOTA_Engine : public MOTA_Component {
  public:
    // Authored: the engine's make, set in the vehicle's data (upgrades change the torque).
    float minEngineRPM = 750.0f;   ///< rpm, idle
    float maxEngineRPM = 7000.0f;  ///< rpm
    /// Torque factor (unitless, share of maximumTorqueAsNM) by engine speed (rpm).
    engine::AnimationCurve NMCurve{{750.0f, 0.8f}, {4500.0f, 1.0f}, {7000.0f, 0.85f}};
    bool autoCreateNMCurve = true;
    float maxTorqueAtRPM = 4500.0f;  ///< rpm of the curve's peak
    bool engineRevLimiter = true;
    bool turboCharged = false;
    float maxTurboChargePsi = 12.0f;        ///< psi
    float turboChargerCoEfficient = 1.75f;  ///< unitless, torque factor at full boost
    float engineFriction = 0.2f;            ///< 1/s, share of maxEngineRPM lost per second
    float engineInertia = 0.15f;            ///< s, smoothing time of the rpm
    float maximumTorqueAsNM = 300.0f;       ///< N·m, peak torque
    MOTA_Event_Output outputEvent;          ///< to the clutch

    // Run-time state: what the engine does now; other code may drive it (overrideEngineRPM).
    bool overrideEngineRPM = false;
    bool engineRunning = true;
    bool engineStarting = false;
    float engineRPM = 0.0f;           ///< rpm
    float wantedEngineRPMRaw = 0.0f;  ///< rpm, before smoothing
    float engineVelocity = 0.0f;      ///< rpm/s, smoothing state
    bool cutFuel = false;
    float turboChargePsi = 0.0f;      ///< psi
    float turboChargePsi_Old = 0.0f;  ///< psi, the previous step's
    bool turboBlowOut = false;
    float multiplier = 1.0f;          ///< unitless torque factor of the next step
    float fuelInput = 0.0f;           ///< [0, 1]
    float idleInput = 0.0f;           ///< [0, 1]
    float producedTorqueAsNM = 0.0f;  ///< N·m
    MOTA_Output output;

    /// The one-second start; ignored while running or already starting.
    void StartEngine();
    void StopEngine();
    void OverrideRPM(float targetRPM);
    /// Scales the torque of the next physics step only.
    void Multiply(float value);
    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override;

    void Update() override;
    void FixedUpdate() override;

  private:
    engine::Routine StartEngineDelayed();
};
