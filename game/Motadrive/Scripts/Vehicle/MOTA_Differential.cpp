/*
 * Splits the received torque between the two wheels of an axle on each physics step. FixedUpdate
 * reads both wheel speeds, Split turns their difference into two outputs, and the axle receives
 * them. With overrideDifferential set, incoming torque and the step are both ignored, and the
 * outputs come from OverrideDifferential; with it clear, the next step overwrites whatever that
 * method wrote.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Differential.h"

#include "engine/core/Mathf.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;

namespace {
/// |rpm| of a wheel part that exists, is active and enabled; 0 otherwise.
float WheelRPM(MOTA_WheelCollider* wheel) {
    // A wheel that is switched off counts as standing still. The absolute value makes the split
    // the same in reverse.
    if (!wheel || !wheel->isActiveAndEnabled()) return 0.0f;
    engine::WheelCollider* collider = wheel->WheelCollider();
    return collider ? Mathf::Abs(collider->rpm()) : 0.0f;
}
}  // namespace

void MOTA_Differential::ReceiveOutput(const MOTA_Output& received) {
    if (!overrideDifferential) receivedTorqueAsNM = received.NM;
}

void MOTA_Differential::OverrideDifferential(float left, float right) {
    outputLeft = left;
    outputRight = right;
    producedTorqueAsNM = left + right;
    MOTA_Axle* axle = connectedAxle.get();
    if (!axle) return;
    axle->isPower = true;
    axle->ReceiveOutput(left, right);
}

void MOTA_Differential::Reload() {
    producedTorqueAsNM = 0.0f;
    leftWheelRPM = 0.0f;
    rightWheelRPM = 0.0f;
    wheelSlipRatio = 0.0f;
    leftWheelSlipRatio = 0.0f;
    rightWheelSlipRatio = 0.0f;
    outputLeft = 0.0f;
    outputRight = 0.0f;
}

void MOTA_Differential::Split(float left, float right) {
    leftWheelRPM = left;
    rightWheelRPM = right;
    const float difference = left - right;
    const float sum = left + right;
    // Wheels at 300 and 100 rpm give 200 / 400 = 0.5. Two standing wheels would divide by zero, so
    // they give 0.
    wheelSlipRatio = sum != 0.0f ? Mathf::Clamp01(Mathf::Abs(difference) / sum) : 0.0f;
    // The faster wheel gives its share to the slower one.
    switch (differentialType) {
        case DifferentialType::Limited:
            // With limitedSlipRatio at 80 only a fifth of the slip remains, 0.5 becoming 0.1, and
            // the open split below then uses that smaller value.
            wheelSlipRatio *= 1.0f - Mathf::Clamp01(limitedSlipRatio / 100.0f);
            [[fallthrough]];
        case DifferentialType::Open:
            // A positive ratio is taken from a wheel's half and a negative one is added to it.
            leftWheelSlipRatio = difference >= 0.0f ? wheelSlipRatio : -wheelSlipRatio;
            rightWheelSlipRatio = -leftWheelSlipRatio;
            break;
        case DifferentialType::FullLocked:
            leftWheelSlipRatio = difference >= 0.0f ? 0.5f : -0.5f;
            rightWheelSlipRatio = -leftWheelSlipRatio;
            break;
        case DifferentialType::Direct:
            leftWheelSlipRatio = 0.0f;
            rightWheelSlipRatio = 0.0f;
            break;
    }
    producedTorqueAsNM = receivedTorqueAsNM * finalDriveRatio;
    // The two ratios are opposite, so the shares add up to the whole: ratios of 0.1 and -0.1 split
    // 1000 N·m into 400 and 600.
    outputLeft = producedTorqueAsNM * (0.5f - leftWheelSlipRatio);
    outputRight = producedTorqueAsNM * (0.5f - rightWheelSlipRatio);
}

void MOTA_Differential::FixedUpdate() {
    MOTA_Axle* axle = connectedAxle.get();
    if (overrideDifferential || !axle) return;
    Split(WheelRPM(axle->leftWheelCollider.get()), WheelRPM(axle->rightWheelCollider.get()));
    axle->isPower = true;
    axle->ReceiveOutput(outputLeft, outputRight);
}

MOTA_Differential* MOTA_MainComponent::Differential() {
    return ChildPart(_differential);
}

void MOTA_MainComponent::SetDifferential(MOTA_Differential* value) {
    _differential = value;
}

void MOTA_Differential::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetDifferential(this);
}
