/*
 * Gathers the state of the vehicle's parts in one object for other code to read, and passes engine
 * switching, collisions, wheel events and behaviour presets on to the parts. Awake looks the parts
 * up and initialises them; OnEnable subscribes to preset changes, schedules the preset and clears
 * the mirrored state. Update then refills that state in a fixed order: requested inputs, applied
 * inputs, and drivetrain figures that use the applied ones. Parts are optional, so a missing one
 * is skipped. GetAllComponents and ResetVehicle belong to the hub base but fill and clear the same
 * shared state.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include "Motadrive/Scripts/AI/MOTA_AI.h"
#include "Motadrive/Scripts/Audio/MOTA_Audio.h"
#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/Interface/IMOTA_Component.h"
#include "Motadrive/Scripts/Interface/IMOTA_UpgradeComponent.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Clutch.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Differential.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Nos.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Particles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using namespace engine;

namespace {

// Single-precision 2π, as the speed figures are defined with it.
constexpr float kTwoPi = 6.2831855f;

/// a / b, or 0 when b is 0: a gearbox without gears or a zero final drive gives no speed.
float DivideOrZero(float a, float b) {
    return b != 0.0f ? a / b : 0.0f;
}

/// The mean of an input over a list of axles; 0 for an empty list.
template <class Field>
float AxleAverage(const MOTA_MainComponent::AxleList& axles, Field field) {
    if (axles.empty()) return 0.0f;
    float sum = 0.0f;
    for (const auto& axle : axles)
        if (MOTA_Axle* a = axle.get()) sum += a->*field;
    // Inputs of 1.0 and 0.5 on two axles give 1.5 / 2 = 0.75. An empty reference adds 0 but is
    // still counted in the divisor.
    return sum / static_cast<float>(Mathf::Clamp(static_cast<int>(axles.size()), 1, 20));
}

}  // namespace

// One axle on the ground is enough; without an axle manager the vehicle counts as airborne.
bool MOTA_CarController::IsGrounded() {
    MOTA_Axles* manager = AxleManager();
    if (!manager) return false;
    for (const auto& axle : manager->Axles())
        if (axle && axle->isGrounded) return true;
    return false;
}

void MOTA_CarController::StartEngine() {
    SetEngine(true);
}

void MOTA_CarController::KillEngine() {
    SetEngine(false);
}

// Writes to the engine part only; the hub's own engineRunning follows in the next Update through
// MirrorDrivetrain.
void MOTA_CarController::SetEngine(bool state) {
    MOTA_Engine* engine = Engine();
    if (!engine) return;
    engine->engineRunning = state;
    // Switching at once ends a one-second start that is still running.
    engine->engineStarting = false;
}

void MOTA_CarController::OnWheelDeflated() {
    if (MOTA_Audio* audio = Audio()) audio->DeflateWheel();
}

void MOTA_CarController::OnWheelInflated() {
    if (MOTA_Audio* audio = Audio()) audio->InflateWheel();
}

// The vehicle keeps its own tuning when it opts out, when the settings do not override, or when no
// preset is selected. Runs on enabling and again when OnBehaviorChanged is raised.
void MOTA_CarController::CheckBehavior() {
    if (ineffectiveBehavior) return;
    MOTA_Settings* settings = MOTASettings();
    if (!settings || !settings->overrideBehavior) return;
    const MOTA_Settings::BehaviorType* preset = settings->SelectedBehaviorType();
    if (!preset) return;
    StartRoutine(ApplyBehavior(*preset));
}

// The preset is taken by value because the body runs on after CheckBehavior has returned. The copy
// lives in the coroutine's frame, so a later change to the settings cannot alter a preset halfway
// through.
Routine MOTA_CarController::ApplyBehavior(MOTA_Settings::BehaviorType p) {
    // The parts are looked up after this wait, so the preset goes to those present when it is
    // applied.
    co_await WaitForFixedUpdate{};
    if (Rigidbody* body = Rigid()) body->SetAngularDrag(p.angularDrag);
    if (MOTA_Stability* stability = Stability()) {
        stability->ABS = p.ABS;
        stability->ESP = p.ESP;
        stability->TCS = p.TCS;
        stability->steeringHelper = p.steeringHelper;
        stability->tractionHelper = p.tractionHelper;
        stability->angularDragHelper = p.angularDragHelper;
        // Strengths are clamped into the preset's range, not replaced, so a vehicle keeps its
        // tuning where it fits: in a range of 0.2 to 1, 0.5 stays and 0.1 becomes 0.2. The result
        // overwrites the old value, so a later, wider preset does not bring 0.1 back.
        stability->steerHelperStrength =
            Mathf::Clamp(stability->steerHelperStrength, p.steeringHelperStrengthMinimum,
                         p.steeringHelperStrengthMaximum);
        stability->tractionHelperStrength =
            Mathf::Clamp(stability->tractionHelperStrength, p.tractionHelperStrengthMinimum,
                         p.tractionHelperStrengthMaximum);
        stability->angularDragHelperStrength =
            Mathf::Clamp(stability->angularDragHelperStrength, p.angularDragHelperMinimum,
                         p.angularDragHelperMaximum);
    }
    if (MOTA_Input* input = Inputs()) {
        input->steeringCurve = p.steeringCurve;
        input->steeringLimiter = p.limitSteering;
        input->counterSteering = p.counterSteering;
        input->counterSteerFactor = Mathf::Clamp(
            input->counterSteerFactor, p.counterSteeringMinimum, p.counterSteeringMaximum);
        input->ResetInputs();
    }
    MOTA_Axles* manager = AxleManager();
    // A vehicle with fewer than two axles keeps its axle and wheel settings.
    if (manager && manager->Axles().size() > 1) {
        for (const auto& ref : manager->Axles()) {
            MOTA_Axle* axle = ref.get();
            if (!axle) continue;
            // Only a lower bound: with a minimum of 300, a force of 500 stays and 200 is raised to
            // 300.
            axle->antirollForce = Mathf::Max(axle->antirollForce, p.antiRollMinimum);
            axle->steerSpeed =
                Mathf::Clamp(axle->steerSpeed, p.steeringSpeedMinimum, p.steeringSpeedMaximum);
            for (MOTA_WheelCollider* wheel :
                 {axle->leftWheelCollider.get(), axle->rightWheelCollider.get()}) {
                if (!wheel) continue;
                wheel->driftMode = p.driftMode;
                // The wheel's local z chooses between rear and front curves, whatever axle it
                // belongs to; a wheel at exactly 0 gets the rear ones.
                if (wheel->transform()->localPosition().z <= 0.0f) {
                    wheel->SetFrictionCurvesForward(
                        p.forwardExtremumSlip_R, p.forwardExtremumValue_R, p.forwardAsymptoteSlip_R,
                        p.forwardAsymptoteValue_R);
                    wheel->SetFrictionCurvesSideways(
                        p.sidewaysExtremumSlip_R, p.sidewaysExtremumValue_R,
                        p.sidewaysAsymptoteSlip_R, p.sidewaysAsymptoteValue_R);
                } else {
                    wheel->SetFrictionCurvesForward(
                        p.forwardExtremumSlip_F, p.forwardExtremumValue_F, p.forwardAsymptoteSlip_F,
                        p.forwardAsymptoteValue_F);
                    wheel->SetFrictionCurvesSideways(
                        p.sidewaysExtremumSlip_F, p.sidewaysExtremumValue_F,
                        p.sidewaysAsymptoteSlip_F, p.sidewaysAsymptoteValue_F);
                }
            }
        }
    }
    if (MOTA_Gearbox* gearbox = Gearbox()) {
        // The threshold is replaced outright, while the shifting time is only clamped like the
        // strengths above.
        gearbox->shiftThreshold = p.gearShiftingThreshold;
        gearbox->shiftingTime = Mathf::Clamp(gearbox->shiftingTime, p.gearShiftingDelayMinimum,
                                             p.gearShiftingDelayMaximum);
    }
    if (MOTA_Differential* differential = Differential())
        differential->differentialType = p.differentialType;
}

// A vehicle with an AI add-on stays out of the spawned and destroyed events. No add-on manager
// means no AI, so the answer is then true.
bool MOTA_CarController::RaisesPlayerEvents() {
    MOTA_OtherAddons* addons = OtherAddonsManager();
    return !addons || !addons->AI();
}

void MOTA_CarController::Awake() {
    // Subscribed in Awake and not in OnEnable, so switching the vehicle off and on does not add
    // these listeners again.
    wheelDeflated.Add(this, &MOTA_CarController::OnWheelDeflated);
    wheelInflated.Add(this, &MOTA_CarController::OnWheelInflated);
    // Has to happen before OnEnable, which already asks for the add-ons to decide on the spawned
    // event.
    GetAllComponents();
    // A missing body is reported but does not stop the vehicle; speed then stays at the 0 that
    // ResetVehicle gives it.
    if (!Rigid()) {
        Debug::LogError("MOTA_CarController on " + gameObject()->name +
                        " needs a Rigidbody on the same object");
    }
}

void MOTA_CarController::OnEnable() {
    if (RaisesPlayerEvents()) MOTA_Events::Event_OnMOTASpawned(this);
    // Paired with the Remove in OnDisable, so a disabled vehicle ignores preset changes. The
    // CheckBehavior call below catches up on a change made in the meantime.
    MOTA_Events::OnBehaviorChanged.Add(this, &MOTA_CarController::CheckBehavior);
    CheckBehavior();
    // Does not undo the preset: that one is written to the parts a physics step later, while this
    // clears only the hub's fields.
    ResetVehicle();
}

void MOTA_CarController::OnDisable() {
    if (RaisesPlayerEvents()) MOTA_Events::Event_OnMOTADestroyed(this);
    MOTA_Events::OnBehaviorChanged.Remove(this, &MOTA_CarController::CheckBehavior);
}

// Without control the requests are set to fixed values, not left at their last ones, so a vehicle
// does not drive on with an old throttle. Without an input part the fields keep what they had.
void MOTA_CarController::GatherPlayerInputs() {
    MOTA_Input* input = Inputs();
    if (!input) return;
    if (canControl) {
        throttleInput_P = input->throttleInput;
        brakeInput_P = input->brakeInput;
        steerInput_P = input->steerInput;
        handbrakeInput_P = input->handbrakeInput;
        clutchInput_P = input->clutchInput;
        nosInput_P = input->nosInput;
    } else {
        throttleInput_P = 0.0f;
        steerInput_P = 0.0f;
        clutchInput_P = 0.0f;
        nosInput_P = 0.0f;
        // The input part decides whether an uncontrolled vehicle is held by full brake, full
        // handbrake, both or neither.
        brakeInput_P = input->applyBrakeOnDisable ? 1.0f : 0.0f;
        handbrakeInput_P = input->applyHandBrakeOnDisable ? 1.0f : 0.0f;
    }
}

void MOTA_CarController::GatherVehicleInputs() {
    // Zeroed first, so a missing part reads as 0 and not as its value from an earlier frame. The
    // light flags and steerAngle are not cleared here and keep their last value when their part is
    // missing.
    fuelInput_V = throttleInput_V = brakeInput_V = steerInput_V = 0.0f;
    handbrakeInput_V = clutchInput_V = gearInput_V = nosInput_V = 0.0f;
    if (MOTA_Engine* engine = Engine()) fuelInput_V = engine->fuelInput;
    // Each mean runs over its own axle list, so an axle outside that list does not dilute the
    // figure.
    throttleInput_V = AxleAverage(PoweredAxles(), &MOTA_Axle::throttleInput);
    brakeInput_V = AxleAverage(BrakedAxles(), &MOTA_Axle::brakeInput);
    steerInput_V = AxleAverage(SteeredAxles(), &MOTA_Axle::steerInput);
    handbrakeInput_V = AxleAverage(HandbrakedAxles(), &MOTA_Axle::handbrakeInput);
    if (MOTA_Clutch* clutch = Clutch()) clutchInput_V = clutch->clutchInput;
    if (MOTA_Gearbox* gearbox = Gearbox()) gearInput_V = gearbox->gearInput;
    if (MOTA_OtherAddons* addons = OtherAddonsManager()) {
        if (MOTA_Nos* nos = addons->Nos()) nosInput_V = nos->nosInUse ? 1.0f : 0.0f;
    }
    if (MOTA_Lights* lights = Lights()) {
        lowBeamLights = lights->lowBeamHeadlights;
        highBeamLights = lights->highBeamHeadlights;
        indicatorsLeftLights = lights->indicatorsLeft;
        indicatorsRightLights = lights->indicatorsRight;
        indicatorsAllLights = lights->indicatorsAll;
    }
    if (MOTA_Axle* front = FrontAxle()) steerAngle = front->steerAngle;
}

// Needs this frame's gearInput_V and clutchInput_V, so GatherVehicleInputs must run first. It
// copies the parts' state, averages the powered wheels and derives the speeds from both. A missing
// gearbox or differential leaves its ratio as it was, which after ResetVehicle is a neutral 1.
void MOTA_CarController::MirrorDrivetrain() {
    if (MOTA_Engine* engine = Engine()) {
        engineStarting = engine->engineStarting;
        engineRunning = engine->engineRunning;
        engineRPM = engine->engineRPM;
        minEngineRPM = engine->minEngineRPM;
        maxEngineRPM = engine->maxEngineRPM;
    }
    if (MOTA_Gearbox* gearbox = Gearbox()) {
        currentGear = gearbox->currentGear;
        currentGearRatio = gearbox->GearRatio(gearbox->currentGear);
        lastGearRatio = gearbox->LastGearRatio();
        direction = gearbox->reverseGearEngaged ? -1 : 1;
        shiftingNow = gearbox->shiftingNow;
        reversingNow = gearbox->reverseGearEngaged;
    }
    if (MOTA_Differential* differential = Differential()) {
        differentialRatio = differential->finalDriveRatio;
    }

    // Both start as sums over the powered wheels and become means further down.
    float wheelRPM = 0.0f;     // R
    float wheelRadius = 0.0f;  // r, m
    const AxleList& powered = PoweredAxles();
    for (const auto& ref : powered) {
        MOTA_Axle* axle = ref.get();
        if (!axle) continue;
        for (MOTA_WheelCollider* wheel :
             {axle->leftWheelCollider.get(), axle->rightWheelCollider.get()}) {
            engine::WheelCollider* collider = wheel ? wheel->WheelCollider() : nullptr;
            if (!collider || !collider->enabled()) continue;
            // Absolute values keep wheels that turn opposite ways from cancelling out. The speed
            // taken from the wheels therefore has no sign, unlike the body's speed.
            wheelRPM += Mathf::Abs(collider->rpm());
            wheelRadius += collider->radius;
        }
    }
    // Two wheels per powered axle: two axles give 4, so four wheels at 500 rpm sum to 2000 and
    // average 500. The lower limit keeps the divisor above zero for an empty list; the upper one
    // matches the 20 axles in AxleAverage.
    const float divisor =
        static_cast<float>(Mathf::Clamp(2 * static_cast<int>(powered.size()), 1, 40));
    if (wheelRPM > 0.1f) wheelRPM /= divisor;
    if (wheelRadius >= 0.1f) wheelRadius /= divisor;

    if (Rigidbody* body = Rigid()) {
        // Only motion along the vehicle's own forward axis counts, so a purely sideways slide
        // reads 0. The factor 3.6 turns m/s into km/h: 20 m/s backwards reads -72.
        speed = transform()->InverseTransformDirection(body->velocity()).z * 3.6f;
    }
    // Left to right, without folding the constants, so every reader gets the same bits.
    wheelRPM2Speed = wheelRPM * wheelRadius * kTwoPi * 60.0f / 1000.0f;
    // Radius times 2π is metres per turn, and 60 / 1000 turns metres per minute into km/h. At 3000
    // rpm with a gear ratio of 2 and a final drive of 4, the wheels would turn at 375 rpm, about
    // 42.4 km/h for a radius of 0.3 m.
    targetWheelSpeedForCurrentGear =
        wheelRadius * kTwoPi * 60.0f / 1000.0f *
        DivideOrZero(DivideOrZero(engineRPM, currentGearRatio), differentialRatio);
    // The way back from wheels to engine: 375 rpm * 4 * 2 gives 3000 with the gear engaged and the
    // clutch closed. A clutch input of 0.25 lowers it to 2250; a clutch input of 1 or a gear input
    // of 0 gives 0.
    tractionWheelRPM2EngineRPM =
        gearInput_V * wheelRPM * differentialRatio * currentGearRatio * (1.0f - clutchInput_V);
    // A limit from gearing alone, without drag or engine power: 8000 rpm with ratios of 0.8 and 4
    // is 2500 wheel rpm, about 283 km/h at 0.3 m. It is 0 while no powered wheel has an enabled
    // collider.
    maximumSpeed = wheelRadius * kTwoPi *
                   (DivideOrZero(DivideOrZero(maxEngineRPM, lastGearRatio), differentialRatio) *
                    60.0f / 1000.0f);

    if (MOTA_Engine* engine = Engine()) producedEngineTorque = engine->producedTorqueAsNM;
    if (MOTA_Gearbox* gearbox = Gearbox()) producedGearboxTorque = gearbox->producedTorqueAsNM;
    if (MOTA_Differential* differential = Differential()) {
        producedDifferentialTorque = differential->producedTorqueAsNM;
    }
}

// The hub runs ahead of the parts, so the mirrored values are those the parts left at their last
// update.
void MOTA_CarController::Update() {
    GatherPlayerInputs();
    GatherVehicleInputs();
    MirrorDrivetrain();
}

// The event is raised before the damage part is told. Damage hears of a contact only here, not in
// OnCollisionStay, so a long scrape reaches it once.
void MOTA_CarController::OnCollisionEnter(const Collision& collision) {
    MOTA_Events::Event_OnMOTACollision(this, collision);
    if (MOTA_Damage* damage = Damage()) damage->OnCollisionEnter(collision);
    if (MOTA_Particles* particles = Particles()) particles->OnCollision(collision);
    if (MOTA_Audio* audio = Audio()) audio->OnCollision(collision);
}

void MOTA_CarController::OnCollisionStay(const Collision& collision) {
    MOTA_Events::Event_OnMOTACollision(this, collision);
    if (MOTA_Particles* particles = Particles()) particles->OnCollisionStay(collision);
}

void MOTA_CarController::OnCollisionExit(const Collision& collision) {
    if (MOTA_Particles* particles = Particles()) particles->OnCollisionExit(collision);
}

// The hub base's work that reads every part: the hub's wake and its reset. Each part's getter
// stands beside that part.

void MOTA_MainComponent::GetAllComponents() {
    // Set before the getters run. The cast gives null when this hub is not itself a car
    // controller.
    _carController = dynamic_cast<MOTA_CarController*>(this);
    CarController();
    // The return values down to HandbrakedAxles are dropped: the calls are there only to make each
    // getter run during the wake.
    Rigid();
    Engine();
    Clutch();
    Gearbox();
    Differential();
    AxleManager();
    FrontAxle();
    RearAxle();
    AllWheelColliders();
    AeroDynamics();
    Inputs();
    Audio();
    Lights();
    Stability();
    Damage();
    Particles();
    Customizer();
    LOD();
    OtherAddonsManager();
    PoweredAxles();
    BrakedAxles();
    SteeredAxles();
    HandbrakedAxles();

    // Cleared first so that a second call does not list parts twice. Inactive children are
    // included, so a part switched on later has been initialised as well.
    components.clear();
    for (IMOTA_Component* c : GetComponentsInChildren<IMOTA_Component>(true))
        components.emplace_back(c);
    upgradeComponents.clear();
    for (IMOTA_UpgradeComponent* c : GetComponentsInChildren<IMOTA_UpgradeComponent>(true))
        upgradeComponents.emplace_back(c);

    // Initialising starts only when both lists are full, so a part that reads them finds its
    // neighbours there. Upgrade components come after the plain ones and can build on them.
    MOTA_CarController* hub = CarController();
    for (const auto& c : components)
        if (IMOTA_Component* part = c.get()) part->Initialize(hub);
    for (const auto& c : upgradeComponents)
        if (IMOTA_UpgradeComponent* upgrade = c.get()) upgrade->Initialize(hub);
}

// Clears the controller's mirrored fields, not the parts, so the next Update fills them again from
// the parts that exist. The engine's minimum and maximum rpm are kept.
void MOTA_MainComponent::ResetVehicle() {
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    hub->engineRPM = 0.0f;
    hub->currentGear = 0;
    // Ratios go to 1, not 0, because DivideOrZero would turn a zero ratio into a speed of 0 for a
    // vehicle without a gearbox or differential.
    hub->currentGearRatio = 1.0f;
    hub->lastGearRatio = 1.0f;
    hub->differentialRatio = 1.0f;
    hub->speed = 0.0f;
    hub->wheelRPM2Speed = 0.0f;
    hub->tractionWheelRPM2EngineRPM = 0.0f;
    hub->targetWheelSpeedForCurrentGear = 0.0f;
    hub->maximumSpeed = 0.0f;
    hub->producedEngineTorque = 0.0f;
    hub->producedGearboxTorque = 0.0f;
    hub->producedDifferentialTorque = 0.0f;
    hub->direction = 1;
    hub->engineStarting = false;
    hub->engineRunning = false;
    hub->shiftingNow = false;
    hub->reversingNow = false;
    hub->steerAngle = 0.0f;
    // Without a gearbox gearInput_V stays 0 after this, which also holds
    // tractionWheelRPM2EngineRPM at 0.
    hub->fuelInput_V = hub->throttleInput_V = hub->brakeInput_V = hub->steerInput_V = 0.0f;
    hub->handbrakeInput_V = hub->clutchInput_V = hub->gearInput_V = hub->nosInput_V = 0.0f;
    hub->throttleInput_P = hub->brakeInput_P = hub->steerInput_P = 0.0f;
    hub->handbrakeInput_P = hub->clutchInput_P = hub->nosInput_P = 0.0f;
    hub->lowBeamLights = hub->highBeamLights = false;
    hub->indicatorsLeftLights = hub->indicatorsRightLights = hub->indicatorsAllLights = false;
}
