/*
 * Scales engine torque by how far the clutch is engaged. Update chooses the requested position and
 * smooths clutchInput toward it, and FixedUpdate multiplies the last received torque by what is
 * left and raises outputEvent. The received torque is kept between steps, so a step without a new
 * ReceiveOutput passes on the previous value.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Clutch.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

using namespace engine;

void MOTA_Clutch::ReceiveOutput(const MOTA_Output& received) {
    receivedTorqueAsNM = received.NM;
}

void MOTA_Clutch::OverrideInput(float value) {
    clutchInput = value;
    clutchInputRaw = value;
}

void MOTA_Clutch::Reload() {
    producedTorqueAsNM = 0.0f;
    clutchInput = 1.0f;
    clutchInputRaw = 1.0f;
}

void MOTA_Clutch::Update() {
    if (overrideClutch) return;
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    const float rpm = hub->engineRPM;
    if (automaticClutch) {
        // With the default 1000 rpm the clutch is asked to open at 1000, and below 500 it jumps
        // open without smoothing.
        if (rpm <= engageRPM) {
            clutchInputRaw = 1.0f;
            if (rpm < 0.5f * engageRPM) clutchInput = 1.0f;
        } else {
            const bool standing = hub->throttleInput_V < 0.1f && Mathf::Abs(hub->speed) <= 10.0f;
            clutchInputRaw = standing ? 1.0f : 0.0f;
        }
    } else {
        clutchInputRaw = hub->clutchInput_P;
    }
    clutchInputRaw = Mathf::Clamp01(clutchInputRaw);
    if (forceToNeutralWhileShifting && hub->shiftingNow) clutchInputRaw = 1.0f;
    if (forceToNeutralWhileHandbraking && hub->handbrakeInput_V >= 0.75f) clutchInputRaw = 1.0f;

    float s = Mathf::SmoothDamp(clutchInput, clutchInputRaw, velocity, 4.0f * clutchInertia,
                                Mathf::Infinity, Time::deltaTime());
    // Smoothing only creeps toward its target, so the ends are snapped; otherwise a resting
    // clutchInput of 0.04 would hold back 4% of the torque.
    if (s > 0.95f && clutchInputRaw > 0.95f) s = 1.0f;
    if (s < 0.05f && clutchInputRaw < 0.05f) s = 0.0f;
    clutchInput = s;
}

void MOTA_Clutch::FixedUpdate() {
    producedTorqueAsNM = receivedTorqueAsNM * (1.0f - clutchInput);
    output.NM = producedTorqueAsNM;
    outputEvent.Invoke(output);
}

MOTA_Clutch* MOTA_MainComponent::Clutch() {
    return ChildPart(_clutch);
}

void MOTA_MainComponent::SetClutch(MOTA_Clutch* value) {
    _clutch = value;
}

void MOTA_Clutch::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetClutch(this);
}
