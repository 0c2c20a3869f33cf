#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputAxis.h"

#include "Motadrive/Scripts/Enum/MOTA_SemiAutomaticDNRPGear.h"
#include "Motadrive/Scripts/Enum/MOTA_TransmissionType.h"
#include "Motadrive/Scripts/Inputs/MOTA_Inputs.h"
#include "Motadrive/Scripts/Manager/MOTA_Singleton.h"

namespace engine {
class InputActionAsset;
}

class MOTA_Settings;

/// Fills the player's input record every frame, from the on-screen controls or from the
/// keyboard and gamepad, and raises the driver's discrete commands as static events. Kept
/// across scene loads. Subscribers add themselves when enabled and remove themselves when
/// disabled.
class MOTA_InputManager : public MOTA_Singleton<MOTA_InputManager> {
  public:
    using CallbackContext = engine::InputAction::CallbackContext;

    static inline engine::Event<> OnGearShiftedUp;
    static inline engine::Event<> OnGearShiftedDown;
    static inline engine::Event<MOTA_TransmissionType> OnGearToggle;
    static inline engine::Event<MOTA_SemiAutomaticDNRPGear> OnAutomaticGear;
    /// 0..5 for 1st..6th, -1 reverse, -2 neutral.
    static inline engine::Event<int> OnGearShiftedTo;
    static inline engine::Event<> OnChangedCamera;
    static inline engine::Event<bool> OnLookBackCamera;
    static inline engine::Event<bool> OnHoldOrbitCamera;
    static inline engine::Event<> OnPressedLowBeamLights;
    static inline engine::Event<> OnPressedHighBeamLights;
    static inline engine::Event<> OnPressedLeftIndicatorLights;
    static inline engine::Event<> OnPressedRightIndicatorLights;
    static inline engine::Event<> OnPressedIndicatorLights;
    static inline engine::Event<> OnStartEngine;
    static inline engine::Event<> OnStopEngine;
    static inline engine::Event<> OnSteeringHelper;
    static inline engine::Event<> OnTractionHelper;
    static inline engine::Event<> OnAngularDragHelper;
    static inline engine::Event<> OnABS;
    static inline engine::Event<> OnESP;
    static inline engine::Event<> OnTCS;
    static inline engine::Event<> OnRecord;
    static inline engine::Event<> OnReplay;
    static inline engine::Event<> OnTrailerDetach;
    static inline engine::Event<> OnOptions;

    /// The record handed out; the vehicle's input part holds this same object.
    std::shared_ptr<MOTA_Inputs> inputs = std::make_shared<MOTA_Inputs>();
    /// The action asset of the keyboard path; empty until that path first runs.
    std::shared_ptr<engine::InputActionAsset> inputActionsInstance;
    /// While set, the record is left alone.
    bool overrideInputs = false;

    const std::shared_ptr<MOTA_Inputs>& GetInputs() const { return inputs; }
    /// Hands out `overriddenInputs` unchanged until DisableOverrideInputs.
    void OverrideInputs(std::shared_ptr<MOTA_Inputs> overriddenInputs);
    /// The overriding record stays until the next frame fills it.
    void DisableOverrideInputs() { overrideInputs = false; }

    // Raisers; the forms taking a callback context are what the actions call.
    static void GearShiftUp();
    static void GearShiftUp(const CallbackContext& context);
    static void GearShiftDown();
    static void GearShiftDown(const CallbackContext& context);
    static void ToggleGear(MOTA_TransmissionType transmissionType);
    static void AutomaticGear(MOTA_SemiAutomaticDNRPGear semiAutomaticDNRPGear);
    static void _1stGear_performed(const CallbackContext& context);
    static void _2ndGear_performed(const CallbackContext& context);
    static void _3rdGear_performed(const CallbackContext& context);
    static void _4thGear_performed(const CallbackContext& context);
    static void _5thGear_performed(const CallbackContext& context);
    static void _6thGear_performed(const CallbackContext& context);
    static void _RGear_performed(const CallbackContext& context);
    static void _Gear_canceled(const CallbackContext& context);
    static void ChangeCamera();
    static void ChangeCamera(const CallbackContext& context);
    static void LookBackCamera(bool state);
    /// True while performed, false once canceled.
    static void LookBackCamera(const CallbackContext& context);
    static void HoldOrbitCamera(bool state);
    /// True while performed, false once canceled.
    static void HoldOrbitCamera(const CallbackContext& context);
    static void LowBeamHeadlights();
    static void LowBeamHeadlights(const CallbackContext& context);
    static void HighBeamHeadlights();
    static void HighBeamHeadlights(const CallbackContext& context);
    static void IndicatorLeftlights();
    static void IndicatorLeftlights(const CallbackContext& context);
    static void IndicatorRightlights();
    static void IndicatorRightlights(const CallbackContext& context);
    static void Indicatorlights();
    static void Indicatorlights(const CallbackContext& context);
    static void StartEngine();
    static void StartEngine(const CallbackContext& context);
    static void StopEngine();
    static void SteeringHelper();
    static void TractionHelper();
    static void AngularDragHelper();
    static void ABS();
    static void ESP();
    static void TCS();
    static void Record();
    static void Record(const CallbackContext& context);
    static void Replay();
    static void Replay(const CallbackContext& context);
    static void TrailDetach();
    static void TrailDetach(const CallbackContext& context);
    static void Options();

    void Awake() override;
    void Update() override;

  private:
    void MobileInputs(MOTA_Inputs& record);
    void ClassicInputs(MOTA_Inputs& record);
    void ActionInputs(MOTA_Inputs& record);
    /// Takes the shared action asset, enables it and subscribes the raisers; false when there
    /// is no asset.
    bool BindActions();

    /// The actions read every frame, cached at the first run of the action path.
    struct ValueActions {
        engine::Ref<engine::InputAction> throttle, brake, steer, handbrake, nos, clutch, mouse;
    } valueActions_;
    bool reportedMissingActions_ = false;
    bool reportedMissingSettings_ = false;
    bool classicAxesChecked_ = false;

    /// The classic axes read every frame, kept so no frame looks them up by name.
    struct ClassicAxes {
        engine::InputAxisHandle throttle{"MOTA_Throttle"}, brake{"MOTA_Brake"},
            steer{"MOTA_Steering"}, clutch{"MOTA_Clutch"}, handbrake{"MOTA_Handbrake"},
            nos{"MOTA_Nos"}, mouseX{"Mouse X"}, mouseY{"Mouse Y"};
    } classicAxes_;
};
