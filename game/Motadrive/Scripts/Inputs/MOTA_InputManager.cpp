/*
 * Each frame fills one shared input record from a single source chosen by the settings: on-screen
 * controls, the action asset or the classic axes. Continuous values such as throttle and steering
 * are polled into the record, while discrete commands go out through static events. On the action
 * path those commands come from callbacks bound once to the shared asset; on the classic path they
 * come from key checks made during Update. An override stops the polling and leaves the record to
 * whoever supplied it.
 */
#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputAxis.h"

#include "Motadrive/Scripts/Inputs/MOTA_MobileInputs.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_InputActions.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"

using namespace engine;

namespace {

using Context = MOTA_InputManager::CallbackContext;
using ContextRaiser = void (*)(const Context&);

/// An action of the shared asset and the raisers it drives.
struct CommandAction {
    // Both numbers are positions, so inserting or reordering entries in the asset silently moves
    // commands to other raisers unless the table follows.
    int map;
    int action;
    ContextRaiser performed;
    // Null for one-shot commands; set for held ones, whose release has to be reported too.
    ContextRaiser canceled;
};

// Map 0 drives the vehicle, map 1 the camera, map 2 the recorder; the indices are the layout of
// resources/MOTA_InputActions.json.
const CommandAction kCommandActions[] = {
    {0, 4, &MOTA_InputManager::StartEngine, nullptr},
    {0, 5, &MOTA_InputManager::LowBeamHeadlights, nullptr},
    {0, 6, &MOTA_InputManager::HighBeamHeadlights, nullptr},
    {0, 7, &MOTA_InputManager::IndicatorRightlights, nullptr},
    {0, 8, &MOTA_InputManager::IndicatorLeftlights, nullptr},
    {0, 9, &MOTA_InputManager::Indicatorlights, nullptr},
    {0, 10, &MOTA_InputManager::GearShiftUp, nullptr},
    {0, 11, &MOTA_InputManager::GearShiftDown, nullptr},
    {0, 13, &MOTA_InputManager::TrailDetach, nullptr},
    {0, 15, &MOTA_InputManager::_1stGear_performed, nullptr},
    {0, 16, &MOTA_InputManager::_2ndGear_performed, nullptr},
    {0, 17, &MOTA_InputManager::_3rdGear_performed, nullptr},
    {0, 18, &MOTA_InputManager::_4thGear_performed, nullptr},
    {0, 19, &MOTA_InputManager::_5thGear_performed, nullptr},
    {0, 20, &MOTA_InputManager::_6thGear_performed, nullptr},
    {0, 21, &MOTA_InputManager::_RGear_performed, nullptr},
    {1, 1, &MOTA_InputManager::ChangeCamera, nullptr},
    {1, 2, &MOTA_InputManager::LookBackCamera, &MOTA_InputManager::LookBackCamera},
    {1, 4, &MOTA_InputManager::HoldOrbitCamera, &MOTA_InputManager::HoldOrbitCamera},
    {2, 0, &MOTA_InputManager::Record, nullptr},
    {2, 1, &MOTA_InputManager::Replay, nullptr},
};

// Null when the map is absent; callers check the result or keep it in a Ref that is tested on
// reading.
InputAction* ActionAt(const InputActionAsset& asset, int map, int action) {
    InputActionMap* actionMap = asset.GetActionMap(map);
    return actionMap ? actionMap->GetAction(action) : nullptr;
}

// An absent action reads as 0, which leaves that control at rest.
float ReadFloat(const Ref<InputAction>& action) {
    InputAction* a = action.get();
    return a ? a->ReadValue<float>() : 0.0f;
}

/// The classic axes the keyboard path reads, for projects whose configuration lacks them.
void EnsureClassicAxes() {
    // MOTA_Throttle stands for the whole set. A configuration that defines it has to define the
    // other MOTA axes as well, because nothing is added then.
    const auto& all = InputAxes::All();
    const bool configured = std::any_of(
        all.begin(), all.end(), [](const InputAxis& axis) { return axis.name == "MOTA_Throttle"; });
    if (configured) return;
    // Both helpers add a separate entry under the given name, so an axis can have a keyboard entry
    // and a stick entry side by side.
    auto keys = [](const char* name, KeyCode negative, KeyCode positive, KeyCode altNegative,
                   KeyCode altPositive) {
        InputAxis axis;
        axis.name = name;
        axis.negativeButton = negative;
        axis.positiveButton = positive;
        axis.altNegativeButton = altNegative;
        axis.altPositiveButton = altPositive;
        InputAxes::Add(axis);
    };
    auto stick = [](const char* name, int index, bool invert) {
        InputAxis axis;
        axis.name = name;
        axis.type = InputAxis::Type::JoystickAxis;
        axis.axis = index;
        axis.invert = invert;
        axis.dead = 0.1f;
        axis.sensitivity = 1.0f;
        InputAxes::Add(axis);
    };
    constexpr KeyCode none = KeyCode::None;
    // Only positive keys are given, so the keyboard cannot drive the throttle below 0.
    keys("MOTA_Throttle", none, KeyCode::W, none, KeyCode::UpArrow);
    stick("MOTA_Throttle", 5, false);  // right trigger
    // The brake reads negative while braking.
    keys("MOTA_Brake", KeyCode::S, none, KeyCode::DownArrow, none);
    // Inverted to give the trigger the same negative sign as the S key, which ClassicInputs then
    // flips.
    stick("MOTA_Brake", 4, true);  // left trigger
    keys("MOTA_Steering", KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow);
    stick("MOTA_Steering", 0, false);
    keys("MOTA_Handbrake", none, KeyCode::Space, none, none);
    keys("MOTA_Clutch", none, KeyCode::X, none, none);
    keys("MOTA_Nos", none, KeyCode::F, none, none);
}

}  // namespace

// Replaces the record object rather than copying into it, so the caller can keep writing to its
// own record, and a holder of the former one has to fetch again through GetInputs. A null record
// lasts only until the next Update, which puts an empty one in its place even during an override.
void MOTA_InputManager::OverrideInputs(std::shared_ptr<MOTA_Inputs> overriddenInputs) {
    inputs = std::move(overriddenInputs);
    overrideInputs = true;
}

void MOTA_InputManager::Awake() {
    Object::DontDestroyOnLoad(gameObject());
    // This is a new object, so a pointer taken from GetInputs before Awake refers to a different
    // record.
    inputs = std::make_shared<MOTA_Inputs>();
}

void MOTA_InputManager::Update() {
    if (!inputs) {
        inputs = std::make_shared<MOTA_Inputs>();
        return;
    }
    // Returning here also skips the key checks of ClassicInputs, so the classic keys raise no
    // commands during an override. Action callbacks already bound do not pass through Update and
    // still fire.
    if (overrideInputs) return;
    MOTA_Settings* settings = MOTASettings();
    if (!settings) {
        // Update would otherwise log this every frame. The record keeps its last values meanwhile.
        if (!reportedMissingSettings_) {
            Debug::LogError("MOTA_InputManager: no MOTA_Settings, the inputs are not read");
            reportedMissingSettings_ = true;
        }
        return;
    }
    // The settings are read again each frame, so a change of source takes effect on the next one.
    // The on-screen controls win when both flags are set.
    if (settings->mobileControllerEnabled) {
        MobileInputs(*inputs);
    } else if (settings->useNewInputSystem) {
        ActionInputs(*inputs);
    } else {
        ClassicInputs(*inputs);
    }
}

// Copies five values unclamped and leaves the clutch and mouse fields as they were; with no
// on-screen controls the whole record stays unchanged.
void MOTA_InputManager::MobileInputs(MOTA_Inputs& record) {
    MOTA_MobileInputs* mobile = MOTA_MobileInputs::Instance();
    if (!mobile) return;
    record.throttleInput = mobile->throttleInput;
    record.brakeInput = mobile->brakeInput;
    record.steerInput = mobile->steerInput;
    record.handbrakeInput = mobile->ebrakeInput;
    record.nosInput = mobile->nosInput;
}

void MOTA_InputManager::ClassicInputs(MOTA_Inputs& record) {
    // The axes are checked once per manager, before the first read, so that the names read below
    // exist.
    if (!classicAxesChecked_) {
        EnsureClassicAxes();
        classicAxesChecked_ = true;
    }
    const ClassicAxes& axes = classicAxes_;
    record.throttleInput = Mathf::Clamp01(Input::GetAxis(axes.throttle));
    // The axis is negative while braking, so -0.6 is stored as 0.6; a positive reading of 0.3
    // becomes -0.3 and is clamped to 0.
    record.brakeInput = Mathf::Clamp01(-Input::GetAxis(axes.brake));
    record.steerInput = Mathf::Clamp(Input::GetAxis(axes.steer), -1.0f, 1.0f);
    record.clutchInput = Mathf::Clamp01(Input::GetAxis(axes.clutch));
    record.handbrakeInput = Mathf::Clamp01(Input::GetAxis(axes.handbrake));
    record.nosInput = Mathf::Clamp01(Input::GetAxis(axes.nos));
    record.mouseInput = {Input::GetAxisRaw(axes.mouseX), Input::GetAxisRaw(axes.mouseY)};

    // GetKeyDown holds only in the frame of the press, so a held key raises its command once.
    // These keys are fixed in code and do not follow the axis configuration.
    if (Input::GetKeyDown(KeyCode::I)) StartEngine();
    if (Input::GetKeyDown(KeyCode::O)) StopEngine();
    if (Input::GetKeyDown(KeyCode::LeftShift)) GearShiftUp();
    if (Input::GetKeyDown(KeyCode::LeftControl)) GearShiftDown();
    if (Input::GetKeyDown(KeyCode::C)) ChangeCamera();
    if (Input::GetKeyDown(KeyCode::L)) LowBeamHeadlights();
    if (Input::GetKeyDown(KeyCode::K)) HighBeamHeadlights();
    if (Input::GetKeyDown(KeyCode::Q)) IndicatorLeftlights();
    if (Input::GetKeyDown(KeyCode::E)) IndicatorRightlights();
    if (Input::GetKeyDown(KeyCode::Z)) Indicatorlights();
    // Raised every frame with the current key state, pressed or not, so handlers have to cope with
    // repeats of the same value. The action path raises it only on press and release.
    LookBackCamera(Input::GetKey(KeyCode::B));
    if (Input::GetKeyDown(KeyCode::R)) Record();
    if (Input::GetKeyDown(KeyCode::P)) Replay();
    if (Input::GetKeyDown(KeyCode::T)) TrailDetach();
}

// On failure inputActionsInstance stays empty, so ActionInputs tries again next frame while the
// error is logged just once.
bool MOTA_InputManager::BindActions() {
    MOTA_InputActions* actions = MOTA_InputActions::Instance();
    if (!actions || !actions->inputActions) {
        if (!reportedMissingActions_) {
            Debug::LogError(
                "MOTA_InputManager: the input actions \"MOTA_InputActions\" are missing, the "
                "keyboard and gamepad are not read");
            reportedMissingActions_ = true;
        }
        return false;
    }
    // A set instance is what ActionInputs takes as already bound, which keeps the listeners below
    // from being added again each frame.
    inputActionsInstance = actions->inputActions;
    InputActionAsset& asset = *inputActionsInstance;
    asset.Enable();
    // The asset outlives this manager (it is shared by every scene and run), so the raisers are
    // bound to the manager: a later manager subscribes afresh and no command fires twice.
    for (const CommandAction& entry : kCommandActions) {
        InputAction* action = ActionAt(asset, entry.map, entry.action);
        // An asset lacking an action loses that one command; the rest are still bound.
        if (!action) continue;
        action->performed.AddListener(this, entry.performed);
        if (entry.canceled) action->canceled.AddListener(this, entry.canceled);
    }
    // These actions are polled instead of subscribed. Their positions are not in the command
    // table, and like those they depend on the order in the asset.
    valueActions_.throttle = ActionAt(asset, 0, 0);
    valueActions_.brake = ActionAt(asset, 0, 1);
    valueActions_.steer = ActionAt(asset, 0, 2);
    valueActions_.handbrake = ActionAt(asset, 0, 3);
    valueActions_.nos = ActionAt(asset, 0, 12);
    valueActions_.clutch = ActionAt(asset, 0, 22);
    valueActions_.mouse = ActionAt(asset, 1, 0);
    return true;
}

void MOTA_InputManager::ActionInputs(MOTA_Inputs& record) {
    // Binding happens on the first frame that uses this path, so until then no action raises a
    // command.
    if (!inputActionsInstance && !BindActions()) return;
    // Values are stored as the actions deliver them, without the clamping of ClassicInputs, and
    // the brake is expected to be positive already.
    record.throttleInput = ReadFloat(valueActions_.throttle);
    record.brakeInput = ReadFloat(valueActions_.brake);
    record.steerInput = ReadFloat(valueActions_.steer);
    record.handbrakeInput = ReadFloat(valueActions_.handbrake);
    record.nosInput = ReadFloat(valueActions_.nos);
    record.clutchInput = ReadFloat(valueActions_.clutch);
    InputAction* mouse = valueActions_.mouse.get();
    record.mouseInput = mouse ? mouse->ReadValue<Vector2>() : Vector2::zero();
}

// --- raisers ---

void MOTA_InputManager::GearShiftUp() {
    OnGearShiftedUp.Invoke();
}
// The context is ignored; this overload exists to match ContextRaiser, and that pointer type is
// what selects it in the command table.
void MOTA_InputManager::GearShiftUp(const CallbackContext&) {
    GearShiftUp();
}
void MOTA_InputManager::GearShiftDown() {
    OnGearShiftedDown.Invoke();
}
void MOTA_InputManager::GearShiftDown(const CallbackContext&) {
    GearShiftDown();
}
// Despite the name nothing is toggled here: the requested transmission type is passed on, and the
// listeners apply it.
void MOTA_InputManager::ToggleGear(MOTA_Gearbox::TransmissionType transmissionType) {
    OnGearToggle.Invoke(transmissionType);
}
void MOTA_InputManager::AutomaticGear(MOTA_Gearbox::SemiAutomaticDNRPGear semiAutomaticDNRPGear) {
    OnAutomaticGear.Invoke(semiAutomaticDNRPGear);
}
// Forward gears count from 0, so 1st sends 0 and 6th sends 5; a listener must not read 0 as
// neutral.
void MOTA_InputManager::_1stGear_performed(const CallbackContext&) {
    OnGearShiftedTo.Invoke(0);
}
void MOTA_InputManager::_2ndGear_performed(const CallbackContext&) {
    OnGearShiftedTo.Invoke(1);
}
void MOTA_InputManager::_3rdGear_performed(const CallbackContext&) {
    OnGearShiftedTo.Invoke(2);
}
void MOTA_InputManager::_4thGear_performed(const CallbackContext&) {
    OnGearShiftedTo.Invoke(3);
}
void MOTA_InputManager::_5thGear_performed(const CallbackContext&) {
    OnGearShiftedTo.Invoke(4);
}
void MOTA_InputManager::_6thGear_performed(const CallbackContext&) {
    OnGearShiftedTo.Invoke(5);
}
// Reverse and neutral are negative constants, which keeps them apart from the forward gears on the
// same event.
void MOTA_InputManager::_RGear_performed(const CallbackContext&) {
    OnGearShiftedTo.Invoke(MOTA_Gearbox::kReverse);
}
void MOTA_InputManager::_Gear_canceled(const CallbackContext&) {
    OnGearShiftedTo.Invoke(MOTA_Gearbox::kNeutral);
}
void MOTA_InputManager::ChangeCamera() {
    OnChangedCamera.Invoke();
}
void MOTA_InputManager::ChangeCamera(const CallbackContext&) {
    ChangeCamera();
}
void MOTA_InputManager::LookBackCamera(bool state) {
    OnLookBackCamera.Invoke(state);
}
// Serves both callbacks: on performed, canceled() is false and true is sent; on release it is true
// and false is sent. Binding only one of them would leave the camera in one state.
void MOTA_InputManager::LookBackCamera(const CallbackContext& context) {
    LookBackCamera(!context.canceled());
}
// Works like LookBackCamera, so a press has to be followed by a release with false.
void MOTA_InputManager::HoldOrbitCamera(bool state) {
    OnHoldOrbitCamera.Invoke(state);
}
void MOTA_InputManager::HoldOrbitCamera(const CallbackContext& context) {
    HoldOrbitCamera(!context.canceled());
}
void MOTA_InputManager::LowBeamHeadlights() {
    OnPressedLowBeamLights.Invoke();
}
void MOTA_InputManager::LowBeamHeadlights(const CallbackContext&) {
    LowBeamHeadlights();
}
void MOTA_InputManager::HighBeamHeadlights() {
    OnPressedHighBeamLights.Invoke();
}
void MOTA_InputManager::HighBeamHeadlights(const CallbackContext&) {
    HighBeamHeadlights();
}
void MOTA_InputManager::IndicatorLeftlights() {
    OnPressedLeftIndicatorLights.Invoke();
}
void MOTA_InputManager::IndicatorLeftlights(const CallbackContext&) {
    IndicatorLeftlights();
}
void MOTA_InputManager::IndicatorRightlights() {
    OnPressedRightIndicatorLights.Invoke();
}
void MOTA_InputManager::IndicatorRightlights(const CallbackContext&) {
    IndicatorRightlights();
}
// An event of its own; it does not raise the left and right ones.
void MOTA_InputManager::Indicatorlights() {
    OnPressedIndicatorLights.Invoke();
}
void MOTA_InputManager::Indicatorlights(const CallbackContext&) {
    Indicatorlights();
}
void MOTA_InputManager::StartEngine() {
    OnStartEngine.Invoke();
}
void MOTA_InputManager::StartEngine(const CallbackContext&) {
    StartEngine();
}
// Start and stop are separate requests, and the engine's state is not tracked here, so repeated
// calls raise the event again.
void MOTA_InputManager::StopEngine() {
    OnStopEngine.Invoke();
}
// This and the helper and assist raisers below carry no on or off value; what a raise changes is
// up to the listener.
void MOTA_InputManager::SteeringHelper() {
    OnSteeringHelper.Invoke();
}
void MOTA_InputManager::TractionHelper() {
    OnTractionHelper.Invoke();
}
void MOTA_InputManager::AngularDragHelper() {
    OnAngularDragHelper.Invoke();
}
void MOTA_InputManager::ABS() {
    OnABS.Invoke();
}
void MOTA_InputManager::ESP() {
    OnESP.Invoke();
}
void MOTA_InputManager::TCS() {
    OnTCS.Invoke();
}
void MOTA_InputManager::Record() {
    OnRecord.Invoke();
}
void MOTA_InputManager::Record(const CallbackContext&) {
    Record();
}
void MOTA_InputManager::Replay() {
    OnReplay.Invoke();
}
void MOTA_InputManager::Replay(const CallbackContext&) {
    Replay();
}
// Listeners subscribe to OnTrailerDetach, spelled differently from this raiser.
void MOTA_InputManager::TrailDetach() {
    OnTrailerDetach.Invoke();
}
void MOTA_InputManager::TrailDetach(const CallbackContext&) {
    TrailDetach();
}
void MOTA_InputManager::Options() {
    OnOptions.Invoke();
}
