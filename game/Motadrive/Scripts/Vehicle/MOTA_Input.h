#pragma once
#include <memory>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Enum/MOTA_SemiAutomaticDNRPGear.h"
#include "Motadrive/Scripts/Enum/MOTA_TransmissionType.h"
#include "Motadrive/Scripts/Inputs/MOTA_Inputs.h"

class MOTA_InputManager;

/// Turns the player's input record into the inputs the hub reads: the six pedal values,
/// clamped, then adjusted for the vehicle (automatic reverse, no throttle while shifting,
/// pedals swapped in reverse, counter-steering, the steering limiter and the speed-dependent
/// steering curve). It also carries out the input manager's commands on its own vehicle.
class MOTA_Input : public MOTA_Component {
  public:
    /// Keeps `inputs` as given rather than taking the manager's record.
    bool overridePlayerInputs = false;
    /// Skips the vehicle adjustments: the record's pedals reach the hub as they are.
    bool overrideExternalInputs = false;
    /// The record in use: while the player drives, the input manager's own record object.
    std::shared_ptr<MOTA_Inputs> inputs = std::make_shared<MOTA_Inputs>();
    // What the hub reads.
    float throttleInput = 0.0f;   ///< [0, 1]
    float steerInput = 0.0f;      ///< [-1, 1]
    float brakeInput = 0.0f;      ///< [0, 1]
    float handbrakeInput = 0.0f;  ///< [0, 1]
    float clutchInput = 0.0f;     ///< [0, 1], 1 = disengaged
    float nosInput = 0.0f;        ///< [0, 1]
    /// Steering factor by absolute speed (km/h).
    engine::AnimationCurve steeringCurve{{0.0f, 1.0f}, {100.0f, 0.2f}, {200.0f, 0.15f}};
    /// Limits steering by the wheels' mean sideways slip.
    bool steeringLimiter = true;
    /// Adds counter-steer from the front wheels' sideways slip.
    bool counterSteering = true;
    float counterSteerFactor = 0.5f;  ///< unitless
    float steerInputCounter = 0.0f;   ///< [-1, 1], last counter-steer amount
    /// An automatic gearbox engages reverse on a firm brake at standstill.
    bool autoReverse = true;
    bool inverseThrottleBrakeOnReverse = true;
    bool cutThrottleWhenShifting = true;
    // Read by the hub while the vehicle cannot be controlled.
    bool applyBrakeOnDisable = true;
    bool applyHandBrakeOnDisable = true;
    /// The hub's flags of the previous frame.
    bool oldCanControl = false;
    bool oldExternalControl = false;

    /// Found or created on first use.
    MOTA_InputManager* MOTAInputManager();
    bool overrideInternalInputs() const { return overridePlayerInputs; }
    void SetOverrideInternalInputs(bool value) { overridePlayerInputs = value; }

    void OverrideInputs(std::shared_ptr<MOTA_Inputs> overridedInputs);
    void DisableOverrideInputs() { overridePlayerInputs = false; }
    /// A fresh record and every processed value back to 0.
    void ResetInputs();
    void RegisterWith(MOTA_MainComponent& hub) override;
    /// Its reload is ResetInputs.
    void Reload() override { ResetInputs(); }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    /// Adds (or removes) the command handlers to (from) the input manager's events.
    void Subscribe(bool subscribe);
    void AdjustForVehicle(MOTA_CarController& hub, const MOTA_Inputs& record);
    /// Commands act only on a vehicle the player controls.
    MOTA_CarController* CommandTarget();
    /// Shows the command on the informer while the settings ask for it.
    void Inform(const std::string& text);

    void OnStartEngine();
    void OnStopEngine();
    void OnSteeringHelper();
    void OnTractionHelper();
    void OnAngularDragHelper();
    void OnABS();
    void OnESP();
    void OnTCS();
    void OnGearShiftedUp();
    void OnGearShiftedDown();
    void OnGearShiftedTo(int gear);
    void OnGearToggle(MOTA_TransmissionType transmissionType);
    void OnAutomaticGear(MOTA_SemiAutomaticDNRPGear semiAutomaticDNRPGear);
    void OnPressedLowBeamLights();
    void OnPressedHighBeamLights();
    void OnPressedLeftIndicatorLights();
    void OnPressedRightIndicatorLights();
    void OnPressedIndicatorLights();
    void OnTrailerDetach();

    engine::Ref<MOTA_InputManager> _MOTAInputManager;
};
