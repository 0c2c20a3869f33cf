/*
 * Turns the torque stored by ReceiveOutput into output torque once per physics step: FixedUpdate
 * first settles the gear and its flags, then multiplies and sends the result on. Shifts that take
 * time run in the ShiftTo routine, whose shiftingNow flag turns further shift requests away until
 * it ends. Update counts down the pause after a shift, which AutomaticStep waits out. Other code
 * may write currentGear, so it is clamped before it indexes the ratios.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"

using namespace engine;

void MOTA_Gearbox::ReceiveOutput(const MOTA_Output& received) {
    receivedTorqueAsNM = received.NM;
}

Routine MOTA_Gearbox::ShiftTo(int gear) {
    neutralGearEngaged = true;
    shiftingNow = true;
    co_await WaitForSeconds(shiftingTime);
    // Starts the pause of about one second that keeps AutomaticStep from shifting again at once.
    lastTimeShifted = 1.0f;
    neutralGearEngaged = gear == kNeutral;
    reverseGearEngaged = gear == kReverse;
    shiftingNow = false;
    // The clamp turns both special codes into gear 0: ShiftTo(-1) ends with the reverse flag set
    // and currentGear 0. The inner Max keeps the upper bound valid without ratios, where
    // LastGearIndex is -1.
    currentGear = Mathf::Clamp(gear, 0, Mathf::Max(0, LastGearIndex()));
}

void MOTA_Gearbox::ShiftUp() {
    if (shiftingNow) return;
    if (transmissionType == TransmissionType::Automatic_DNRP &&
        automaticGearSelector != SemiAutomaticDNRPGear::D) {
        return;
    }
    // Leaving reverse leads to first gear, not to currentGear + 1, because reverse already holds
    // currentGear at 0.
    if (reverseGearEngaged) {
        StartRoutine(ShiftTo(0));
    } else if (currentGear < LastGearIndex()) {
        StartRoutine(ShiftTo(currentGear + 1));
    }
    // Cleared after the routine began, so an up-shift never shows neutral.
    reverseGearEngaged = false;
    neutralGearEngaged = false;
}

void MOTA_Gearbox::ShiftDown() {
    if (shiftingNow) return;
    if (transmissionType == TransmissionType::Automatic_DNRP &&
        automaticGearSelector != SemiAutomaticDNRPGear::D) {
        return;
    }
    reverseGearEngaged = false;
    neutralGearEngaged = false;
    if (currentGear >= 1) {
        StartRoutine(ShiftTo(currentGear - 1));
    } else {
        // Below first gear comes reverse. With the DNRP selector at D, ShiftReverse returns at its
        // own selector check, so no shift starts here.
        ShiftReverse();
    }
}

void MOTA_Gearbox::ShiftReverse() {
    if (shiftingNow) return;
    if (transmissionType == TransmissionType::Automatic_DNRP &&
        automaticGearSelector != SemiAutomaticDNRPGear::R) {
        return;
    }
    MOTA_CarController* hub = CarController();
    // Refuses reverse only above 20 km/h forwards; a negative speed passes.
    if (hub && hub->speed > 20.0f) return;
    reverseGearEngaged = true;
    neutralGearEngaged = false;
    currentGear = 0;
    StartRoutine(ShiftTo(kReverse));
}

// Goes straight to `gear` without stepping through those between, and does not look at the DNRP
// selector. The codes kReverse and kNeutral work here too, since ShiftTo interprets them.
void MOTA_Gearbox::ShiftToGear(int gear) {
    if (shiftingNow) return;
    reverseGearEngaged = false;
    neutralGearEngaged = false;
    StartRoutine(ShiftTo(gear));
}

// Takes effect at once, without the shift time or the pause afterwards.
void MOTA_Gearbox::ShiftToN() {
    if (shiftingNow) return;
    reverseGearEngaged = false;
    neutralGearEngaged = true;
    currentGear = 0;
}

// Sets the gear at once, even during a shift. The neutral flag stays as it was, so a gearbox in
// neutral still passes no torque.
void MOTA_Gearbox::OverrideGear(int targetGear, bool targetReverseGear) {
    currentGear = Mathf::Clamp(targetGear, 0, Mathf::Max(0, LastGearIndex()));
    reverseGearEngaged = targetReverseGear;
}

void MOTA_Gearbox::InitGears(int totalGears) {
    switch (totalGears) {
        case 1:
            gearRatios = {1.0f};
            break;
        case 2:
            gearRatios = {2.0f, 1.0f};
            break;
        case 3:
            gearRatios = {2.0f, 1.5f, 1.0f};
            break;
        case 4:
            gearRatios = {2.86f, 1.62f, 1.0f, 0.72f};
            break;
        case 5:
            gearRatios = {4.23f, 2.52f, 1.66f, 1.22f, 1.0f};
            break;
        case 6:
            gearRatios = {4.35f, 2.5f, 1.66f, 1.23f, 1.0f, 0.85f};
            break;
        case 7:
            gearRatios = {4.5f, 2.5f, 1.66f, 1.23f, 1.0f, 0.9f, 0.8f};
            break;
        case 8:
            gearRatios = {4.6f, 2.5f, 1.86f, 1.43f, 1.23f, 1.05f, 0.9f, 0.72f};
            break;
        default:
            Debug::LogError("MOTA_Gearbox: no gear preset for " + std::to_string(totalGears) +
                            " gears; the ratios stay as they are");
            return;
    }
    // A shorter preset may lack the engaged gear: going from six gears to three moves index 5 to
    // 2.
    currentGear = Mathf::Min(currentGear, LastGearIndex());
}

// Rpm per gear is the engine's maximum divided by the ratio, so a ratio of 2 gives half of it.
// Without an engine, or for a zero ratio, the entry is 0.
const std::vector<float>& MOTA_Gearbox::GearRPMs() {
    gearRPMs.assign(gearRatios.size(), 0.0f);
    MOTA_CarController* hub = CarController();
    MOTA_Engine* engine = hub ? hub->Engine() : nullptr;
    if (!engine) return gearRPMs;
    for (size_t i = 0; i < gearRatios.size(); ++i) {
        gearRPMs[i] = gearRatios[i] != 0.0f ? engine->maxEngineRPM / gearRatios[i] : 0.0f;
    }
    return gearRPMs;
}

// Splits the top speed into equal bands, one per gear, and takes shiftThreshold of each band's
// upper end. With 240 km/h, six gears and 0.8, the bands are 40 km/h wide and the targets 32, 64,
// 96, 128, 160 and 192.
const std::vector<float>& MOTA_Gearbox::FindTargetSpeed() {
    const size_t n = gearRatios.size();
    targetSpeeds.resize(n);
    MOTA_CarController* hub = CarController();
    const float maximumSpeed = hub ? hub->maximumSpeed : 0.0f;
    for (size_t i = 0; i < n; ++i) {
        targetSpeeds[i] =
            (maximumSpeed / static_cast<float>(n)) * static_cast<float>(i + 1) * shiftThreshold;
    }
    return targetSpeeds;
}

int MOTA_Gearbox::FindEligibleGear() {
    FindTargetSpeed();
    MOTA_CarController* hub = CarController();
    const float speed = hub ? hub->speed : 0.0f;
    for (size_t i = 0; i < targetSpeeds.size(); ++i) {
        // The lowest gear whose target lies above the speed wins: with targets of 32, 64 and 96, a
        // speed of 70 gives index 2.
        if (targetSpeeds[i] > speed) return static_cast<int>(i);
    }
    return 0;
}

float MOTA_Gearbox::GearRatio(int gear) const {
    if (gearRatios.empty()) return 0.0f;
    return gearRatios[static_cast<size_t>(Mathf::Clamp(gear, 0, LastGearIndex()))];
}

size_t MOTA_Gearbox::CurrentGearIndex() const {
    return static_cast<size_t>(Mathf::Clamp(currentGear, 0, Mathf::Max(0, LastGearIndex())));
}

float MOTA_Gearbox::LastGearRatio() const {
    return gearRatios.empty() ? 0.0f : gearRatios.back();
}

// Leaves the transmission type, selector and ratios alone; under DNRP the next physics step
// derives the flags from the selector again, unless overrideGear is set.
void MOTA_Gearbox::Reload() {
    producedTorqueAsNM = 0.0f;
    lastTimeShifted = 0.0f;
    shiftingNow = false;
    currentGear = 0;
    gearInput = 0.0f;
    reverseGearEngaged = false;
    neutralGearEngaged = false;
    parkGearEngaged = false;
    driveGearEngaged = false;
}

void MOTA_Gearbox::Update() {
    if (lastTimeShifted > 0.0f) lastTimeShifted -= Time::deltaTime();
    lastTimeShifted = Mathf::Clamp(lastTimeShifted, 0.0f, 10.0f);
    gearInput = neutralGearEngaged || parkGearEngaged ? 0.0f : 1.0f;
}

void MOTA_Gearbox::AutomaticStep() {
    if (overrideGear) return;
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    const float rpm = hub->engineRPM;
    FindTargetSpeed();
    const float target = targetSpeeds.empty() ? 0.0f : targetSpeeds[CurrentGearIndex()];
    // Both the wheel speed and the vehicle speed must reach the target, so wheels spinning on a
    // slow vehicle do not cause an up-shift.
    const bool upWanted = !reverseGearEngaged && rpm >= shiftUpRPM &&
                          hub->wheelRPM2Speed >= target && hub->speed >= target;
    const bool wasShifting = shiftingNow;
    const bool downWanted = currentGear >= 1 && !reverseGearEngaged && rpm <= shiftDownRPM &&
                            FindEligibleGear() != currentGear;
    // With dontShiftTimer off the pause is dropped, and only a shift under way holds back the next
    // one.
    if (!dontShiftTimer) lastTimeShifted = 0.0f;
    if (shiftingNow || lastTimeShifted > 0.02f) return;
    if (downWanted) ShiftToGear(FindEligibleGear());
    if (upWanted && !wasShifting) ShiftUp();
}

void MOTA_Gearbox::FixedUpdate() {
    if (transmissionType == TransmissionType::Automatic) AutomaticStep();
    if (transmissionType == TransmissionType::Automatic_DNRP && !overrideGear) {
        using G = SemiAutomaticDNRPGear;
        // The selector rewrites these flags every physics step, before the torque is worked out,
        // so it overrules what a shift method left in them.
        driveGearEngaged = automaticGearSelector == G::D || automaticGearSelector == G::R;
        neutralGearEngaged = automaticGearSelector == G::N || automaticGearSelector == G::P;
        reverseGearEngaged = automaticGearSelector == G::R;
        parkGearEngaged = automaticGearSelector == G::P;
        AutomaticStep();
    }

    // With 200 N·m received and a ratio of 4.35 this gives 870 N·m, or 435 for each of two
    // receivers.
    producedTorqueAsNM = receivedTorqueAsNM * GearRatio(currentGear) * gearInput;
    if (reverseGearEngaged) producedTorqueAsNM = -producedTorqueAsNM;
    // gearInput is refreshed only in Update; testing the flag here stops the torque in the same
    // physics step in which neutral is engaged.
    if (neutralGearEngaged) producedTorqueAsNM = 0.0f;
    // Two differentials (all-wheel drive) each receive half.
    output.NM = producedTorqueAsNM / static_cast<float>(Mathf::Max(1, outputEvent.Count()));
    outputEvent.Invoke(output);
}

MOTA_Gearbox* MOTA_MainComponent::Gearbox() {
    return ChildPart(_gearbox);
}

void MOTA_MainComponent::SetGearbox(MOTA_Gearbox* value) {
    _gearbox = value;
}

// Each part picks the hub setter for its own type, so a caller can register it through the base
// class.
void MOTA_Gearbox::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetGearbox(this);
}
