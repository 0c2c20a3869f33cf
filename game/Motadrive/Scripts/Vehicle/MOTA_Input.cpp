/*
 * Works along two paths. Each frame Update chooses the input record, clamps its values into this
 * part's own fields and lets AdjustForVehicle reshape them; the record itself is only read,
 * because it may be shared with the input manager. Separately, the manager's static events call
 * the command handlers between OnEnable and OnDisable. Those handlers go through CommandTarget, so
 * a vehicle the player does not control ignores them, and they report through Inform.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"

#include "engine/core/Mathf.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TrailerAttacher.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using namespace engine;

namespace {

using Transmission = MOTA_Gearbox::TransmissionType;
using Selector = MOTA_Gearbox::SemiAutomaticDNRPGear;

const char* Written(bool state) {
    return state ? "True" : "False";
}

const char* NameOf(Transmission type) {
    switch (type) {
        case Transmission::Manual:
            return "Manual";
        case Transmission::Automatic:
            return "Automatic";
        case Transmission::Automatic_DNRP:
            return "Automatic_DNRP";
    }
    // Reached only by a value that matches none of the enumerators.
    return "";
}

const char* NameOf(Selector gear) {
    switch (gear) {
        case Selector::D:
            return "D";
        case Selector::N:
            return "N";
        case Selector::R:
            return "R";
        case Selector::P:
            return "P";
    }
    return "";
}

// A wheel that is gone counts as no slip, so callers need no check of their own.
float SidewaysSlip(const Ref<MOTA_WheelCollider>& wheel) {
    const MOTA_WheelCollider* w = wheel.get();
    return w ? w->wheelSlipAmountSideways : 0.0f;
}

}  // namespace

// The reference is kept after the first lookup and looked up again only when it is empty. The
// result can still be null, so callers check it.
MOTA_InputManager* MOTA_Input::MOTAInputManager() {
    if (!_MOTAInputManager) _MOTAInputManager = MOTA_InputManager::Instance();
    return _MOTAInputManager.get();
}

// The record is shared, not copied: the caller can keep its pointer and go on changing the values,
// which Update reads each frame. With a null record Update returns early and the processed values
// stay as they were.
void MOTA_Input::OverrideInputs(std::shared_ptr<MOTA_Inputs> overridedInputs) {
    inputs = std::move(overridedInputs);
    overridePlayerInputs = true;
}

void MOTA_Input::ResetInputs() {
    // Replaces the record instead of zeroing it, because the current one may be the manager's own
    // object or belong to the caller of OverrideInputs.
    inputs = std::make_shared<MOTA_Inputs>();
    throttleInput = steerInput = brakeInput = handbrakeInput = clutchInput = nosInput = 0.0f;
    steerInputCounter = 0.0f;
}

void MOTA_Input::OnEnable() {
    MOTA_Component::OnEnable();
    if (MOTA_CarController* hub = CarController()) {
        // Taking the flags now keeps the first Update from mistaking the hub's present state for a
        // change of control and discarding the record.
        oldCanControl = hub->canControl;
        oldExternalControl = hub->externalControl;
    }
    Subscribe(true);
}

void MOTA_Input::OnDisable() {
    MOTA_Component::OnDisable();
    Subscribe(false);
}

// One list serves both directions, so what OnEnable adds OnDisable also removes. A new command
// needs just one line here. The lambda is generic because the events carry different arguments.
void MOTA_Input::Subscribe(bool subscribe) {
    using M = MOTA_InputManager;
    using Self = MOTA_Input;
    auto link = [this, subscribe](auto& event, auto method) {
        if (subscribe) {
            event.Add(this, method);
        } else {
            event.Remove(this, method);
        }
    };
    link(M::OnStartEngine, &Self::OnStartEngine);
    link(M::OnStopEngine, &Self::OnStopEngine);
    link(M::OnSteeringHelper, &Self::OnSteeringHelper);
    link(M::OnTractionHelper, &Self::OnTractionHelper);
    link(M::OnAngularDragHelper, &Self::OnAngularDragHelper);
    link(M::OnABS, &Self::OnABS);
    link(M::OnESP, &Self::OnESP);
    link(M::OnTCS, &Self::OnTCS);
    link(M::OnGearShiftedUp, &Self::OnGearShiftedUp);
    link(M::OnGearShiftedDown, &Self::OnGearShiftedDown);
    link(M::OnGearShiftedTo, &Self::OnGearShiftedTo);
    link(M::OnGearToggle, &Self::OnGearToggle);
    link(M::OnAutomaticGear, &Self::OnAutomaticGear);
    link(M::OnPressedLowBeamLights, &Self::OnPressedLowBeamLights);
    link(M::OnPressedHighBeamLights, &Self::OnPressedHighBeamLights);
    link(M::OnPressedLeftIndicatorLights, &Self::OnPressedLeftIndicatorLights);
    link(M::OnPressedRightIndicatorLights, &Self::OnPressedRightIndicatorLights);
    link(M::OnPressedIndicatorLights, &Self::OnPressedIndicatorLights);
    link(M::OnTrailerDetach, &Self::OnTrailerDetach);
}

void MOTA_Input::Update() {
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    if (hub->canControl != oldCanControl || hub->externalControl != oldExternalControl) {
        // Control passed to or from the player: start from rest rather than from the pedals
        // the other side left pressed.
        inputs = std::make_shared<MOTA_Inputs>();
        oldCanControl = hub->canControl;
        oldExternalControl = hub->externalControl;
    }
    // Runs after the change check, so when the player gains control the fresh record gives way to
    // the manager's in the same frame.
    if (!overridePlayerInputs && hub->canControl && !hub->externalControl) {
        if (MOTA_InputManager* manager = MOTAInputManager()) {
            // Compares pointers, not values: once shared, the manager's record brings new input
            // without being assigned again.
            if (inputs != manager->GetInputs()) inputs = manager->GetInputs();
        }
    }
    const MOTA_Inputs* record = inputs.get();
    // Without a record the processed values of the last frame remain in force.
    if (!record) return;
    throttleInput = Mathf::Clamp01(record->throttleInput);
    brakeInput = Mathf::Clamp01(record->brakeInput);
    handbrakeInput = Mathf::Clamp01(record->handbrakeInput);
    clutchInput = Mathf::Clamp01(record->clutchInput);
    nosInput = Mathf::Clamp01(record->nosInput);
    steerInput = Mathf::Clamp(record->steerInput, -1.0f, 1.0f);
    // The steps behind this call rely on steering already being within [-1, 1].
    if (!overrideExternalInputs) AdjustForVehicle(*hub, *record);
}

// The order matters. Gear choice comes first, then the pedals, then steering: counter-steer is
// added before the limiter so that it is limited too, and the speed curve scales the final result.
void MOTA_Input::AdjustForVehicle(MOTA_CarController& hub, const MOTA_Inputs& record) {
    MOTA_Gearbox* gearbox = hub.Gearbox();
    const bool automatic = gearbox && gearbox->transmissionType == Transmission::Automatic;
    const float speed = hub.speed;  // km/h

    if (automatic && autoReverse) {
        // A held brake keeps this branch matching while the vehicle reverses, so the gearbox stays
        // in reverse. Once the brake is released, the other branch waits until the speed has risen
        // to -1 km/h and then engages first gear: at -15 nothing happens, at -0.5 it shifts.
        // Repeated calls during the shift are harmless, since the gearbox turns them away.
        if (speed <= 1.0f && record.brakeInput >= 0.75f) {
            if (!hub.reversingNow) gearbox->ShiftReverse();
        } else if (speed >= -1.0f && hub.reversingNow) {
            gearbox->ShiftToGear(0);
        }
    }

    if (cutThrottleWhenShifting && hub.shiftingNow) throttleInput = 0.0f;

    // Swaps the pedals for an automatic gearbox or none at all; with a manual or DNRP gearbox each
    // pedal keeps its role in reverse.
    if (inverseThrottleBrakeOnReverse && hub.reversingNow && (!gearbox || automatic)) {
        // Both values come from the record, so overwriting throttleInput first does not lose what
        // brakeInput needs.
        throttleInput = record.brakeInput;
        brakeInput = record.throttleInput;
    }

    if (counterSteering) {
        float frontSlip = 0.0f;
        if (MOTA_Axle* front = hub.FrontAxle()) {
            // Always the mean of two wheels: with 0.4 on the left and a missing right wheel the
            // result is 0.2.
            frontSlip =
                (SidewaysSlip(front->leftWheelCollider) + SidewaysSlip(front->rightWheelCollider)) *
                0.5f;
        }
        steerInputCounter = Mathf::Clamp(frontSlip * counterSteerFactor, -1.0f, 1.0f);
        // Counter-steer fills only the steering range still left, so the sum cannot leave [-1, 1].
        // A front slip of 0.5 times the factor 0.5 gives 0.25; on a steer of 0.6 that adds 0.25 *
        // 0.4, making 0.7.
        steerInput += steerInputCounter * (1.0f - Mathf::Abs(steerInput));
    }

    if (steeringLimiter) {
        // At a crawl the wheels slip sideways by nothing worth limiting, and the curve would
        // only make parking harder.
        if (Mathf::Abs(speed) < 5.0f) return;
        float slip = 0.0f;
        int wheels = 0;
        for (const auto& wheel : hub.AllWheelColliders()) {
            if (const MOTA_WheelCollider* w = wheel.get()) {
                // Slip is summed with its sign, so wheels slipping in opposite directions cancel
                // out. The sign later gives the direction of the slide.
                slip += w->wheelSlipAmountSideways;
                ++wheels;
            }
        }
        // Only wheels that exist count towards the mean. With none, slip stays 0 and the margin of
        // 1 limits nothing.
        if (wheels > 0) slip /= static_cast<float>(wheels);
        // The margin is the steering the slip still allows: a slip of 0.3 leaves 0.7, so a steer
        // of 0.9 becomes 0.7. It turns negative once the slip exceeds 1.
        const float margin = Mathf::Clamp(1.0f - Mathf::Abs(slip), -1.0f, 1.0f);
        if (margin > 0.0f) {
            steerInput = Mathf::Clamp(steerInput, -margin, margin);
        } else {
            // Sliding past the limit: steer into the slide by as much as it is exceeded.
            steerInput = (slip >= 0.0f ? 1.0f : -1.0f) * -margin;
        }
    }

    // With the default curve, full steering at 100 km/h comes out as 0.2. A curve without keys
    // leaves steering unscaled.
    if (steeringCurve.length() > 0) steerInput *= steeringCurve.Evaluate(Mathf::Abs(speed));
}

// --- commands ---

MOTA_CarController* MOTA_Input::CommandTarget() {
    // The events are static and reach every enabled MOTA_Input, so this null result is what
    // singles out the player's vehicle. Overridden pedal inputs do not block commands.
    MOTA_CarController* hub = CarController();
    return hub && hub->canControl && !hub->externalControl ? hub : nullptr;
}

void MOTA_Input::Inform(const std::string& text) {
    MOTA_Settings* settings = MOTASettings();
    // Missing settings count as the informer being off.
    if (settings && settings->useInputDebugger) MOTA_Events::Event_OnMOTAUIInformer(text);
}

// Acts as a toggle, so the one command both starts and stops the engine. OnStopEngine, in
// contrast, never starts it.
void MOTA_Input::OnStartEngine() {
    MOTA_CarController* hub = CommandTarget();
    MOTA_Engine* engine = hub ? hub->Engine() : nullptr;
    if (!engine) return;
    if (engine->engineRunning) {
        engine->StopEngine();
        Inform("Killing Engine");
    } else {
        engine->StartEngine();
        Inform("Starting Engine");
    }
}

void MOTA_Input::OnStopEngine() {
    MOTA_CarController* hub = CommandTarget();
    MOTA_Engine* engine = hub ? hub->Engine() : nullptr;
    if (!engine) return;
    engine->StopEngine();
    Inform("Stopped Engine");
}

namespace {

/// Toggles a switch of the vehicle's stability part and tells the informer.
template <class Inform>
void ToggleAid(MOTA_CarController* hub, bool MOTA_Stability::*aid, const char* what,
               Inform inform) {
    // Covers both a null target and a vehicle without a stability part, so the handlers pass
    // CommandTarget's result on unchecked.
    MOTA_Stability* stability = hub ? hub->Stability() : nullptr;
    if (!stability) return;
    stability->*aid = !(stability->*aid);
    // Reads the switch after the flip, so the text names the new state. The callable is passed in
    // because Inform is private to MOTA_Input.
    inform(std::string("Switched ") + what + " To " + Written(stability->*aid));
}

}  // namespace

void MOTA_Input::OnSteeringHelper() {
    ToggleAid(CommandTarget(), &MOTA_Stability::steeringHelper, "Steering Helper",
              [this](const std::string& t) { Inform(t); });
}
void MOTA_Input::OnTractionHelper() {
    ToggleAid(CommandTarget(), &MOTA_Stability::tractionHelper, "Traction Helper",
              [this](const std::string& t) { Inform(t); });
}
void MOTA_Input::OnAngularDragHelper() {
    ToggleAid(CommandTarget(), &MOTA_Stability::angularDragHelper, "Angular Drag Helper",
              [this](const std::string& t) { Inform(t); });
}
void MOTA_Input::OnABS() {
    ToggleAid(CommandTarget(), &MOTA_Stability::ABS, "ABS",
              [this](const std::string& t) { Inform(t); });
}
void MOTA_Input::OnESP() {
    ToggleAid(CommandTarget(), &MOTA_Stability::ESP, "ESP",
              [this](const std::string& t) { Inform(t); });
}
void MOTA_Input::OnTCS() {
    ToggleAid(CommandTarget(), &MOTA_Stability::TCS, "TCS",
              [this](const std::string& t) { Inform(t); });
}

void MOTA_Input::OnGearShiftedUp() {
    MOTA_CarController* hub = CommandTarget();
    MOTA_Gearbox* gearbox = hub ? hub->Gearbox() : nullptr;
    if (!gearbox) return;
    gearbox->ShiftUp();
    // Reports the request: ShiftUp may return without shifting, for instance during another shift
    // or in top gear.
    Inform("Shifted Up");
}

void MOTA_Input::OnGearShiftedDown() {
    MOTA_CarController* hub = CommandTarget();
    MOTA_Gearbox* gearbox = hub ? hub->Gearbox() : nullptr;
    if (!gearbox) return;
    gearbox->ShiftDown();
    Inform("Shifted Down");
}

// `gear` is a zero-based index and is shown as such, so first gear reads "Shifted To: 0".
void MOTA_Input::OnGearShiftedTo(int gear) {
    MOTA_CarController* hub = CommandTarget();
    MOTA_Gearbox* gearbox = hub ? hub->Gearbox() : nullptr;
    if (!gearbox) return;
    gearbox->ShiftToGear(gear);
    Inform("Shifted To: " + std::to_string(gear));
}

void MOTA_Input::OnGearToggle(Transmission transmissionType) {
    MOTA_CarController* hub = CommandTarget();
    MOTA_Gearbox* gearbox = hub ? hub->Gearbox() : nullptr;
    if (!gearbox) return;
    // Sets the type it is given instead of cycling through them. The gearbox acts on it in its
    // next physics step, and automatic reverse in this part's next Update.
    gearbox->transmissionType = transmissionType;
    Inform(std::string("Automatic Gearbox = ") + NameOf(transmissionType));
}

void MOTA_Input::OnAutomaticGear(Selector semiAutomaticDNRPGear) {
    MOTA_CarController* hub = CommandTarget();
    MOTA_Gearbox* gearbox = hub ? hub->Gearbox() : nullptr;
    if (!gearbox) return;
    // Choosing a selector position also switches the gearbox to DNRP, since the selector has no
    // effect under the other types. The gearbox's FixedUpdate then turns the position into its
    // gear flags.
    gearbox->transmissionType = Transmission::Automatic_DNRP;
    gearbox->automaticGearSelector = semiAutomaticDNRPGear;
    Inform(std::string("Automatic Gearbox = ") + NameOf(semiAutomaticDNRPGear));
}

void MOTA_Input::OnPressedLowBeamLights() {
    MOTA_CarController* hub = CommandTarget();
    MOTA_Lights* lights = hub ? hub->Lights() : nullptr;
    if (!lights) return;
    lights->lowBeamHeadlights = !lights->lowBeamHeadlights;
    Inform(std::string("Switched Low Beam Lights To ") + Written(lights->lowBeamHeadlights));
}

void MOTA_Input::OnPressedHighBeamLights() {
    MOTA_CarController* hub = CommandTarget();
    MOTA_Lights* lights = hub ? hub->Lights() : nullptr;
    if (!lights) return;
    lights->highBeamHeadlights = !lights->highBeamHeadlights;
    Inform(std::string("Switched High Beam Lights To ") + Written(lights->highBeamHeadlights));
}

void MOTA_Input::OnPressedLeftIndicatorLights() {
    MOTA_CarController* hub = CommandTarget();
    MOTA_Lights* lights = hub ? hub->Lights() : nullptr;
    if (!lights) return;
    // The three indicator switches exclude one another. With all indicators on, this command
    // leaves just the left ones on; given again, it leaves none on.
    lights->indicatorsLeft = !lights->indicatorsLeft;
    lights->indicatorsRight = false;
    lights->indicatorsAll = false;
    Inform(std::string("Switched Left Indicators To ") + Written(lights->indicatorsLeft));
}

void MOTA_Input::OnPressedRightIndicatorLights() {
    MOTA_CarController* hub = CommandTarget();
    MOTA_Lights* lights = hub ? hub->Lights() : nullptr;
    if (!lights) return;
    lights->indicatorsRight = !lights->indicatorsRight;
    lights->indicatorsLeft = false;
    lights->indicatorsAll = false;
    Inform(std::string("Switched Right Indicators To ") + Written(lights->indicatorsRight));
}

void MOTA_Input::OnPressedIndicatorLights() {
    MOTA_CarController* hub = CommandTarget();
    MOTA_Lights* lights = hub ? hub->Lights() : nullptr;
    if (!lights) return;
    // Clears both sides, so switching all indicators off does not bring back a side that was on
    // before.
    lights->indicatorsAll = !lights->indicatorsAll;
    lights->indicatorsLeft = false;
    lights->indicatorsRight = false;
    Inform(std::string("Switched All Indicators To ") + Written(lights->indicatorsAll));
}

void MOTA_Input::OnTrailerDetach() {
    // The message depends on the call's result, so nothing is shown when no detachment is
    // reported.
    if (MOTA_TrailerAttacher::DetachTrailerOf(CommandTarget())) Inform("Trailer Detached");
}

MOTA_Input* MOTA_MainComponent::Inputs() {
    return ChildPart(_inputs);
}

void MOTA_MainComponent::SetInputs(MOTA_Input* value) {
    _inputs = value;
}

void MOTA_Input::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetInputs(this);
}
