/*
 * Applies the driving aids in each physics step by changing wheel torques or the body's velocity,
 * spin and drag. Start checks the authored values and caches the body and axles that the aids use.
 * FixedUpdate then runs the aids in a fixed order, each behind its own switch, and ends with Drift
 * when the selected behaviour asks for it. ESP, TCS and ABS read the slip amounts held by the
 * wheels and act on those same wheels, while the helpers work on the body or on the front axle's
 * stiffness. Each Engaged flag is cleared and worked out anew whenever its aid runs.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_AeroDynamics.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using engine::Mathf;
using engine::Vector3;

MOTA_Stability* MOTA_MainComponent::Stability() {
    return ChildPart(_stability);
}

void MOTA_MainComponent::SetStability(MOTA_Stability* value) {
    _stability = value;
}

void MOTA_Stability::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetStability(this);
}

// Clears the measured state alone; the authored values and the cached axles stay.
void MOTA_Stability::Reload() {
    angle = 0.0f;
    angularVelo = 0.0f;
    ABSEngaged = false;
    ESPEngaged = false;
    TCSEngaged = false;
}

namespace {

template <class List>
std::vector<engine::Ref<MOTA_Axle>> Copy(const List& list) {
    return {list.begin(), list.end()};
}

/// Both wheels of an axle, the left one first; missing ones left out.
template <class Visit>
void ForEachWheel(MOTA_Axle& axle, Visit visit) {
    if (MOTA_WheelCollider* left = axle.leftWheelCollider.get()) visit(*left);
    if (MOTA_WheelCollider* right = axle.rightWheelCollider.get()) visit(*right);
}

// The sum keeps its signs, so opposite slips cancel: 0.3 and -0.1 give 0.2. A missing wheel adds
// nothing.
float SidewaysSlip(MOTA_Axle& axle) {
    float sum = 0.0f;
    ForEachWheel(axle, [&](MOTA_WheelCollider& wheel) { sum += wheel.wheelSlipAmountSideways; });
    return sum;
}

/// Brakes the axle's left wheel by the other axle's slip to the left and its right wheel by the
/// slip to the right, which turns the body against the slide.
void BrakeAgainst(MOTA_Axle& axle, float otherSlip, float intensity) {
    // With a maximum of 3000 and an intensity of 0.5 this is 150, so a slip of -0.4 puts 60 on the
    // left wheel and 0 on the right.
    const float torque = axle.maxBrakeTorque * intensity * 0.1f;
    if (MOTA_WheelCollider* left = axle.leftWheelCollider.get())
        left->AddBrakeTorque(Mathf::Max(0.0f, -otherSlip) * torque);
    if (MOTA_WheelCollider* right = axle.rightWheelCollider.get())
        right->AddBrakeTorque(Mathf::Max(0.0f, otherSlip) * torque);
}

}  // namespace

bool MOTA_Stability::AuthoredValuesValid() const {
    const float values[] = {engageABSThreshold,
                            engageESPThreshold,
                            engageTCSThreshold,
                            ABSIntensity,
                            ESPIntensity,
                            TCSIntensity,
                            steerHelperStrength,
                            tractionHelperStrength,
                            maxDriftAngle,
                            angularDragHelperStrength,
                            driftAngleCorrectionFactor};
    // Written as a negated comparison so that NaN is refused too, since comparing it with anything
    // is false. Zero is accepted.
    for (float value : values)
        if (!(value >= 0.0f)) return false;
    return true;
}

void MOTA_Stability::Start() {
    if (!AuthoredValuesValid()) {
        engine::Debug::LogError("MOTA_Stability on " + gameObject()->name +
                                " has a negative threshold, intensity or strength; the driving "
                                "aids are off.");
        SetEnabled(false);
        return;
    }
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    _rigid = hub->Rigid();
    AxleManager = hub->AxleManager();
    frontAxle = hub->FrontAxle();
    rearAxle = hub->RearAxle();
    poweredAxles = Copy(hub->PoweredAxles());
    steeringAxles = Copy(hub->SteeredAxles());
    brakedAxles = Copy(hub->BrakedAxles());
}

// Physics does not move a kinematic body by velocity or force, so helpers that write those get
// null and skip it.
engine::Rigidbody* MOTA_Stability::DynamicBody() {
    engine::Rigidbody* body = _rigid.get();
    return body && !body->isKinematic() ? body : nullptr;
}

void MOTA_Stability::FixedUpdate() {
    if (!CarController()) return;
    if (ESP) UpdateESP();
    if (TCS) UpdateTCS();
    if (ABS) UpdateABS();
    if (steeringHelper) SteerHelper();
    if (tractionHelper) TractionHelper();
    if (angularDragHelper) AngularDragHelper();
    if (driftAngleLimiter) LimitDriftAngle();
    MOTA_Settings* settings = MOTASettings();
    // Drift needs the settings, their override switch and a selected behaviour; if one is missing,
    // it is skipped.
    const MOTA_Settings::BehaviorType* behavior =
        settings && settings->overrideBehavior ? settings->SelectedBehaviorType() : nullptr;
    if (behavior && behavior->driftMode) Drift();
}

void MOTA_Stability::UpdateESP() {
    ESPEngaged = false;
    MOTA_Axle* front = frontAxle.get();
    MOTA_Axle* rear = rearAxle.get();
    if (!AxleManager || !front || !rear) return;
    const float frontSlip = SidewaysSlip(*front);
    const float rearSlip = SidewaysSlip(*rear);
    const float t = engageESPThreshold;
    const bool frontSlides = Mathf::Abs(frontSlip) >= t;
    const bool rearSlides = Mathf::Abs(rearSlip) >= t;
    // Reports the slide itself, so it is set even when the sliding axle has no brakes to use.
    // Reaching the threshold exactly already counts.
    ESPEngaged = frontSlides || rearSlides;
    if (frontSlides && front->isBrake) BrakeAgainst(*front, rearSlip, ESPIntensity);
    if (rearSlides && rear->isBrake) BrakeAgainst(*rear, frontSlip, ESPIntensity);
}

void MOTA_Stability::UpdateTCS() {
    TCSEngaged = false;
    MOTA_CarController* hub = CarController();
    if (!AxleManager || !hub) return;
    for (const engine::Ref<MOTA_Axle>& axle : poweredAxles) {
        if (!axle) continue;
        ForEachWheel(*axle, [&](MOTA_WheelCollider& wheel) {
            const float slip = wheel.wheelSlipAmountForward;
            // The test is mirrored in reverse, where wheelspin shows as negative slip. With a
            // threshold of 0.35 and direction -1, a slip of -0.4 is cut and 0.4 is not; with
            // direction 0 nothing is.
            const bool spinning = (hub->direction == 1 && slip >= engageTCSThreshold) ||
                                  (hub->direction == -1 && slip <= -engageTCSThreshold);
            if (!spinning) return;
            wheel.CutTractionTCS(TCSIntensity);
            TCSEngaged = true;
        });
    }
}

void MOTA_Stability::UpdateABS() {
    ABSEngaged = false;
    if (!AxleManager) return;
    for (const engine::Ref<MOTA_Axle>& axle : brakedAxles) {
        if (!axle) continue;
        const float brake = axle->brakeInput;
        ForEachWheel(*axle, [&](MOTA_WheelCollider& wheel) {
            // Slip is weighted by the brake input, so light braking tolerates more of it. With a
            // threshold of 0.35, a slip of 0.5 passes at brake 0.6 (0.3) and is cut at full brake
            // (0.5).
            if (Mathf::Abs(wheel.wheelSlipAmountForward) * brake < engageABSThreshold) return;
            wheel.CutBrakeABS(ABSIntensity);
            ABSEngaged = true;
        });
    }
}

void MOTA_Stability::SteerHelper() {
    MOTA_CarController* hub = CarController();
    engine::Rigidbody* body = DynamicBody();
    // A one-axle vehicle has no front axle to steer by.
    MOTA_Axle* front = frontAxle.get();
    if (!hub || !body || !front || !hub->IsGrounded()) return;
    const engine::Transform* axes = transform();
    // In the vehicle's own axes x is the sideways part, which can then be damped without touching
    // forward or vertical motion.
    const Vector3 v = axes->InverseTransformDirection(body->velocity());
    // Full strength keeps 85 % of the sideways speed per step; the velocity change below takes off
    // another 1.5 % of the remainder, whatever the mass.
    const float sideways = v.x * (1.0f - 0.15f * steerHelperStrength);
    body->SetVelocity(axes->TransformDirection({sideways, v.y, v.z}));
    body->AddForce(-axes->right() * sideways * steerHelperStrength * 0.015f,
                   engine::ForceMode::VelocityChange);
    // A steer angle of 20 asks for a yaw rate of 2, reversed when rolling backwards. The next line
    // scales it with speed, so at an absoluteSpeed of 20 it is 1 and from 40 on the full 2.
    float targetYawRate = front->steerAngle * 0.1f * (v.z < 0.0f ? -1.0f : 1.0f);
    targetYawRate *= Mathf::Clamp01(hub->absoluteSpeed() / 40.0f);
    if (steerHelperStrength <= 0.0f) return;
    Vector3 spin = body->angularVelocity();
    // Moves the yaw rate a small part of the way per step: at strength 1, from 0 towards 2 gives
    // 0.15. Pitch and roll rates stay as they are.
    spin.y = Mathf::Lerp(spin.y, targetYawRate, steerHelperStrength * 0.075f);
    body->SetAngularVelocity(spin);
}

void MOTA_Stability::TractionHelper() {
    MOTA_CarController* hub = CarController();
    engine::Rigidbody* body = DynamicBody();
    MOTA_Axle* front = frontAxle.get();
    if (!hub || !body || !front || !hub->IsGrounded()) return;
    const engine::Transform* axes = transform();
    const Vector3 up = axes->up();
    Vector3 v = body->velocity();
    // Drops the motion along the vehicle's up axis, so bouncing does not count as sliding.
    v = v - up * Vector3::Dot(v, up);
    // Almost at rest there is no usable direction; a zero heading gives angle 0, and the stiffness
    // goes back to 1.
    const Vector3 heading = v.magnitude() < 0.00001f ? Vector3::zero() : v.normalized();
    // The clamp keeps rounding from pushing the value past 1, where Asin would return NaN.
    const float s =
        Mathf::Clamp(Vector3::Dot(Vector3::Cross(axes->forward(), heading), up), -1.0f, 1.0f);
    angle = -Mathf::Asin(s);
    angularVelo = body->angularVelocity().y;
    // Grip is reduced only while the slide angle and the steer angle have opposite signs. At
    // strength 0.1 and a yaw rate of 2 the stiffness falls to 0.8; the clamp keeps it from going
    // below 0.
    if (angle * front->steerAngle >= 0.0f) {
        front->tractionHelpedSidewaysStiffness = 1.0f;
    } else {
        front->tractionHelpedSidewaysStiffness =
            1.0f - Mathf::Clamp01(tractionHelperStrength * Mathf::Abs(angularVelo));
    }
}

void MOTA_Stability::AngularDragHelper() {
    MOTA_CarController* hub = CarController();
    engine::Rigidbody* body = _rigid.get();
    if (!hub || !body) return;
    // Drag grows with speed in either direction: speed 100 at strength 1 gives 0.1 of the range, a
    // drag of 1.
    body->SetAngularDrag(
        Mathf::Lerp(0.0f, 10.0f, Mathf::Abs(hub->speed) * angularDragHelperStrength / 1000.0f));
}

void MOTA_Stability::LimitDriftAngle() {
    engine::Rigidbody* body = _rigid.get();
    if (!body) return;
    const float drift =
        Vector3::SignedAngle(transform()->forward(), body->velocity(), Vector3::up());
    if (Mathf::Abs(drift) <= maxDriftAngle) return;
    // Slows the spin about all axes instead of turning the body back. With a 0.02 s step and a
    // factor of 5, a tenth of it goes per step.
    body->SetAngularVelocity(Vector3::Lerp(body->angularVelocity(), Vector3::zero(),
                                           engine::Time::deltaTime() * driftAngleCorrectionFactor));
}

void MOTA_Stability::Drift() {
    MOTA_CarController* hub = CarController();
    engine::Rigidbody* body = _rigid.get();
    if (!hub || !body) return;
    float forwardSlip = 0.0f, sidewaysSlip = 0.0f;
    if (MOTA_Axle* rear = rearAxle.get()) {
        int wheels = 0;
        ForEachWheel(*rear, [&](MOTA_WheelCollider& wheel) {
            forwardSlip += wheel.wheelSlipAmountForward;
            sidewaysSlip += wheel.wheelSlipAmountSideways;
            ++wheels;
        });
        // Averages over the wheels present. Without any, both slips stay 0 and the two forces
        // vanish, while the steering torque still applies.
        if (wheels > 0) {
            forwardSlip /= static_cast<float>(wheels);
            sidewaysSlip /= static_cast<float>(wheels);
        }
    }
    // Squaring loses the sign, so it is put back: -0.5 becomes -0.25.
    const float forwardSq = (forwardSlip < 0.0f ? -1.0f : 1.0f) * forwardSlip * forwardSlip;
    const float sidewaysSq = (sidewaysSlip < 0.0f ? -1.0f : 1.0f) * sidewaysSlip * sidewaysSlip;
    MOTA_AeroDynamics* aero = hub->AeroDynamics();
    const Vector3 point = aero ? aero->COM()->position() : transform()->position();
    const float direction = static_cast<float>(hub->direction);
    // Acceleration mode makes the turn independent of the vehicle's mass; direction reverses it
    // when backing up.
    body->AddRelativeTorque(Vector3::up() * hub->steerInput_P * direction,
                            engine::ForceMode::Acceleration);
    // Pushes forward by the square of the sideways slip, scaled by a forward-slip factor that
    // reaches 1 at a slip of about 0.32. At that point a sideways slip of 0.5 gives 875.
    body->AddForceAtPosition(transform()->forward() * 3500.0f * sidewaysSlip * sidewaysSlip *
                                 Mathf::Min(Mathf::Abs(forwardSq * 10.0f), 1.0f) * direction,
                             point);
    // The signed square makes this push follow the side of the slip: 0.5 gives 250 to the right,
    // -0.5 the same to the left when direction is 1.
    body->AddForceAtPosition(transform()->right() * 1000.0f * sidewaysSq * direction, point);
}
