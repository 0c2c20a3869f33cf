#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Routine.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Output.h"

/// Turns fuel into rpm and torque along its curve, with idle control, a rev limiter, an
/// optional turbo and a one-second start. Its torque goes to `outputEvent` (the clutch).
class MOTA_Engine : public MOTA_Component {
  public:
    void RegisterWith(MOTA_MainComponent& hub) override;
    bool overrideEngineRPM = false;
    bool engineRunning = true;
    bool engineStarting = false;
    float engineRPM = 0.0f;           ///< rpm
    float minEngineRPM = 750.0f;      ///< rpm, idle
    float maxEngineRPM = 7000.0f;     ///< rpm
    float wantedEngineRPMRaw = 0.0f;  ///< rpm, before smoothing
    float engineVelocity = 0.0f;      ///< rpm/s, smoothing state
    /// Torque factor by rpm.
    engine::AnimationCurve NMCurve{{750.0f, 0.8f}, {4500.0f, 1.0f}, {7000.0f, 0.85f}};
    bool autoCreateNMCurve = true;
    float maxTorqueAtRPM = 4500.0f;  ///< rpm
    bool engineRevLimiter = true;
    bool cutFuel = false;
    bool turboCharged = false;
    float turboChargePsi = 0.0f;      ///< psi
    float turboChargePsi_Old = 0.0f;  ///< psi
    float maxTurboChargePsi = 12.0f;  ///< psi
    float turboChargerCoEfficient = 1.75f;
    bool turboBlowOut = false;
    float multiplier = 1.0f;
    float engineFriction = 0.2f;       ///< share of maxEngineRPM lost per second
    float engineInertia = 0.15f;       ///< s
    float fuelInput = 0.0f;            ///< 0..1
    float idleInput = 0.0f;            ///< 0..1
    float maximumTorqueAsNM = 300.0f;  ///< N·m
    float producedTorqueAsNM = 0.0f;   ///< N·m
    MOTA_Event_Output outputEvent;
    MOTA_Output output;

    /// The one-second start; ignored while running or already starting.
    void StartEngine();
    void StopEngine();
    void OverrideRPM(float targetRPM);
    /// Scales the torque of the next physics step only.
    void Multiply(float value);
    void Reload() override;

    void Update() override;
    void FixedUpdate() override;

  private:
    engine::Routine StartEngineDelayed();
};
