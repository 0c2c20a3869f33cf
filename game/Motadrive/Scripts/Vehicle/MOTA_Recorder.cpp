/*
 * Samples the vehicle in each physics step into three parallel lists, or drives it from a saved
 * clip. Record starts the sampling done by FixedUpdate, and a second call packs the lists into a
 * clip that becomes the one to replay and is also added to the shared MOTA_Records. Play starts
 * two routines side by side: Replay feeds controls, gear and lights, and Revel sets the body's
 * velocities. Both watch mode and replayRun_, and Override raises the input and gearbox flags for
 * as long as the replay lasts.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Recorder.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Inputs/MOTA_Inputs.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"

// An asset registered under this name but of another type fails the cast and counts as not found,
// so a new one is added.
MOTA_Records* MOTA_Records::Instance() {
    if (auto found =
            std::dynamic_pointer_cast<MOTA_Records>(engine::Resources::Find("MOTA_Records"))) {
        return found.get();
    }
    auto records = std::make_shared<MOTA_Records>();
    records->name = "MOTA_Records";
    engine::Resources::Add("MOTA_Records", records);
    return records.get();
}

void MOTA_Recorder::Start() {
    Inputs.clear();
    Transforms.clear();
    Rigidbodies.clear();
    // Replay writes through this object, so Start has to run before a replay does.
    feed_ = std::make_shared<MOTA_Inputs>();
}

void MOTA_Recorder::OnEnable() {
    MOTA_Component::OnEnable();
    MOTA_InputManager::OnRecord.Add(this, &MOTA_Recorder::MOTA_InputManager_OnRecord);
    MOTA_InputManager::OnReplay.Add(this, &MOTA_Recorder::MOTA_InputManager_OnReplay);
}

// Removes the same object and method pairs that OnEnable added, so the subscriptions stay balanced
// over repeated switching.
void MOTA_Recorder::OnDisable() {
    MOTA_Component::OnDisable();
    MOTA_InputManager::OnRecord.Remove(this, &MOTA_Recorder::MOTA_InputManager_OnRecord);
    MOTA_InputManager::OnReplay.Remove(this, &MOTA_Recorder::MOTA_InputManager_OnReplay);
}

// Also refuses when there is no vehicle. This gates the input events alone; code that calls Record
// or Play directly bypasses it.
bool MOTA_Recorder::PlayerMayToggle() {
    MOTA_CarController* hub = CarController();
    return hub && hub->canControl && !hub->externalControl;
}

void MOTA_Recorder::MOTA_InputManager_OnRecord() {
    if (PlayerMayToggle()) Record();
}

void MOTA_Recorder::MOTA_InputManager_OnReplay() {
    if (PlayerMayToggle()) Play();
}

// Works as a toggle: the first call empties the lists and starts sampling, the next one stops and
// saves. The previous clip stays in recorded until SaveRecord replaces it.
void MOTA_Recorder::Record() {
    if (mode == RecorderMode::Record) {
        mode = RecorderMode::Neutral;
        SaveRecord();
        return;
    }
    mode = RecorderMode::Record;
    Inputs.clear();
    Transforms.clear();
    Rigidbodies.clear();
}

void MOTA_Recorder::SaveRecord() {
    engine::Debug::Log("Record saved!");
    MOTA_Records* records = MOTA_Records::Instance();
    MOTA_CarController* hub = CarController();
    const std::string vehicleName = hub ? hub->gameObject()->name : std::string();
    // The lists are copied into the clip, so clearing them for the next recording leaves it
    // intact. The number is the count before the clip is added: a first clip of a vehicle named
    // Truck is 0_Truck, the next 1_Truck.
    recorded =
        std::make_shared<RecordedClip>(Inputs, Transforms, Rigidbodies,
                                       std::to_string(records->records.size()) + "_" + vehicleName);
    records->records.push_back(*recorded);
}

void MOTA_Recorder::Play() {
    if (!recorded) return;
    mode = mode != RecorderMode::Play ? RecorderMode::Play : RecorderMode::Neutral;
    Override(mode == RecorderMode::Play);
    // Raised on stopping as well as on starting. If run 1 is toggled off and on again within one
    // step, run 3 is current and the routines of run 1 quit when they resume.
    ++replayRun_;
    if (mode == RecorderMode::Play) {
        StartRoutine(Replay(replayRun_));
        StartRoutine(Revel(replayRun_));
    }
}

void MOTA_Recorder::Play(const RecordedClip& recordedClip) {
    // Replays a copy, so the caller's clip may change or go away meanwhile.
    recorded = std::make_shared<RecordedClip>(recordedClip);
    engine::Debug::Log("Replaying record " + recorded->recordName);
    Play();
}

void MOTA_Recorder::Stop() {
    mode = RecorderMode::Neutral;
    // Routines of the old run now leave without their own clean-up, which is why the flags are
    // cleared here. This comes before the hub check so that they end even without a vehicle.
    ++replayRun_;
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    if (MOTA_Input* input = hub->Inputs()) {
        input->overridePlayerInputs = false;
        input->overrideExternalInputs = false;
    }
    if (MOTA_Gearbox* gearbox = hub->Gearbox()) gearbox->overrideGear = false;
}

void MOTA_Recorder::Override(bool overrideState) {
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    if (MOTA_Input* input = hub->Inputs()) {
        input->overrideExternalInputs = overrideState;
        input->overridePlayerInputs = overrideState;
    }
    if (MOTA_Gearbox* gearbox = hub->Gearbox()) gearbox->overrideGear = overrideState;
}

void MOTA_Recorder::FixedUpdate() {
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    if (mode == RecorderMode::Record) {
        VehicleInput in;
        in.throttleInput = hub->throttleInput_V;
        in.brakeInput = hub->brakeInput_V;
        in.steerInput = hub->steerInput_V;
        in.handbrakeInput = hub->handbrakeInput_V;
        in.clutchInput = hub->clutchInput_V;
        in.nosInput = hub->nosInput_V;
        in.direction = hub->direction;
        in.currentGear = hub->currentGear;
        in.changingGear = hub->shiftingNow;
        in.lowBeamHeadLightsOn = hub->lowBeamLights;
        in.highBeamHeadLightsOn = hub->highBeamLights;
        in.indicatorsLeft = hub->indicatorsLeftLights;
        in.indicatorsRight = hub->indicatorsRightLights;
        in.indicatorsAll = hub->indicatorsAllLights;
        Inputs.push_back(in);
        engine::Transform* root = hub->transform();
        Transforms.push_back({root->position(), root->rotation()});
        engine::Rigidbody* body = hub->Rigid();
        // A step without a body stores zero velocities, so that one index means the same step in
        // all three lists.
        Rigidbodies.push_back(body ? VehicleVelocity{body->velocity(), body->angularVelocity()}
                                   : VehicleVelocity{});
    } else if (mode == RecorderMode::Play) {
        // Raises the flags again in each step, in case other code cleared them during the replay.
        Override(true);
    }
}

engine::Routine MOTA_Recorder::Replay(int run) {
    // Holding its own reference keeps the clip alive while the routine is suspended, even if
    // recorded is replaced.
    const std::shared_ptr<RecordedClip> clip = recorded;
    for (std::size_t i = 0;
         i < clip->inputs.size() && mode == RecorderMode::Play && run == replayRun_; ++i) {
        MOTA_CarController* hub = CarController();
        if (!hub) break;
        Override(true);
        const VehicleInput& in = clip->inputs[i];
        if (MOTA_Input* input = hub->Inputs()) {
            *feed_ = MOTA_Inputs(in.throttleInput, in.brakeInput, in.steerInput, in.handbrakeInput,
                                 in.clutchInput, in.nosInput, engine::Vector2::zero());
            // The same object is rewritten and handed over in each step, which avoids allocating a
            // shared one per step.
            input->inputs = feed_;
            input->overridePlayerInputs = true;
        }
        if (MOTA_Gearbox* gearbox = hub->Gearbox()) {
            gearbox->currentGear = in.currentGear;
            // Any direction other than 1 counts as reverse, 0 included.
            gearbox->reverseGearEngaged = in.direction != 1;
        }
        hub->direction = in.direction;
        hub->currentGear = in.currentGear;
        hub->shiftingNow = in.changingGear;
        if (MOTA_Lights* lights = hub->Lights()) {
            lights->lowBeamHeadlights = in.lowBeamHeadLightsOn;
            lights->highBeamHeadlights = in.highBeamHeadLightsOn;
            lights->indicatorsLeft = in.indicatorsLeft;
            lights->indicatorsRight = in.indicatorsRight;
            lights->indicatorsAll = in.indicatorsAll;
        }
        // One entry per physics step, matching the rate at which FixedUpdate sampled them.
        co_await engine::WaitForFixedUpdate();
    }
    if (run != replayRun_) co_return;  // a newer replay or a stop has taken over
    // Reached when the clip ends or the vehicle is gone. Leaving Play mode also ends Revel at its
    // next check.
    mode = RecorderMode::Neutral;
    Override(false);
}

// Sets the recorded velocities but no position, so the motion unfolds from where the vehicle
// stands when the replay starts.
engine::Routine MOTA_Recorder::Revel(int run) {
    const std::shared_ptr<RecordedClip> clip = recorded;
    for (std::size_t i = 0;
         i < clip->rigids.size() && mode == RecorderMode::Play && run == replayRun_; ++i) {
        MOTA_CarController* hub = CarController();
        engine::Rigidbody* body = hub ? hub->Rigid() : nullptr;
        if (!body) break;
        body->SetVelocity(clip->rigids[i].velocity);
        body->SetAngularVelocity(clip->rigids[i].angularVelocity);
        co_await engine::WaitForFixedUpdate();
    }
    // A superseded run must not touch mode or the flags, which by now belong to its successor or
    // to the stop.
    if (run != replayRun_) co_return;
    mode = RecorderMode::Neutral;
    Override(false);
}
