/*
 * Update copies the controller's inputs into the axle and refreshes its grounded state, and
 * FixedUpdate turns those stored inputs into steering and torques for the two wheels. Motor torque
 * arrives separately through ReceiveOutput and is passed on in the next physics step. Either wheel
 * may be absent, but anti-roll and the grounded state need both. The isPower, isSteer, isBrake and
 * isHandbrake flags decide which results reach the wheels.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using namespace engine;

namespace {

bool WheelColliderEnabled(MOTA_WheelCollider* wheel) {
    engine::WheelCollider* collider = wheel ? wheel->WheelCollider() : nullptr;
    return collider && collider->enabled();
}

bool HasContact(const MOTA_WheelCollider& wheel) {
    // A contact point at exactly the world origin counts as no contact.
    return wheel.wheelHit.collider.get() != nullptr && wheel.wheelHit.point != Vector3::zero();
}

/// Suspension extension: 0 fully compressed, 1 fully extended or off the ground.
float Travel(MOTA_WheelCollider& wheel) {
    // A grounded wheel must have a collider, because it is read below without a check;
    // ApplyAntiRoll makes sure of that first.
    if (!wheel.isGrounded) return 1.0f;
    engine::WheelCollider* collider = wheel.WheelCollider();
    const float distance = collider->suspensionDistance;
    // A wheel without suspension travel has no travel to compare.
    if (distance <= 0.0f) return 0.0f;
    // In the wheel's own space the contact lies below the origin, so y is negative. With y = -0.4,
    // radius 0.3 and suspension distance 0.2 the result is (0.4 - 0.3) / 0.2 = 0.5, half extended.
    const float y = wheel.transform()->InverseTransformPoint(wheel.wheelHit.point).y;
    return (-y - collider->radius) / distance;
}

/// True in the D/N/R/P mode with the selector at P: the brakes then hold the vehicle.
bool Parked(MOTA_Gearbox* gearbox) {
    return gearbox && gearbox->transmissionType == MOTA_Gearbox::TransmissionType::Automatic_DNRP &&
           gearbox->automaticGearSelector == MOTA_Gearbox::SemiAutomaticDNRPGear::P;
}

}  // namespace

void MOTA_Axle::ReceiveOutput(float left, float right) {
    producedMotorTorqueNM_Left = left;
    producedMotorTorqueNM_Right = right;
}

// Clears inputs, produced torques and the steering angle, so the wheels do not turn back gradually
// from an old angle. Configured multipliers and limits are left alone.
void MOTA_Axle::Reload() {
    steerAngle = 0.0f;
    tractionHelpedSidewaysStiffness = 1.0f;
    throttleInput = 0.0f;
    brakeInput = 0.0f;
    steerInput = 0.0f;
    handbrakeInput = 0.0f;
    producedMotorTorqueNM_Left = 0.0f;
    producedMotorTorqueNM_Right = 0.0f;
    producedBrakeTorqueNM = 0.0f;
    producedHandbrakeTorqueNM = 0.0f;
}

void MOTA_Axle::Update() {
    if (MOTA_CarController* hub = CarController()) {
        throttleInput = hub->throttleInput_P;
        steerInput = hub->steerInput_P;
        brakeInput = hub->brakeInput_P;
        handbrakeInput = hub->handbrakeInput_P;
    }
    MOTA_WheelCollider* left = leftWheelCollider.get();
    MOTA_WheelCollider* right = rightWheelCollider.get();
    if (left && right) {
        // A wheel whose collider is disabled does not count, even if its own flag still says
        // grounded.
        isGrounded = (WheelColliderEnabled(left) && left->isGrounded) ||
                     (WheelColliderEnabled(right) && right->isGrounded);
    }
}

void MOTA_Axle::ApplyAntiRoll() {
    MOTA_WheelCollider* left = leftWheelCollider.get();
    MOTA_WheelCollider* right = rightWheelCollider.get();
    if (!left || !right || !WheelColliderEnabled(left) || !WheelColliderEnabled(right)) return;
    if (!HasContact(*left) || !HasContact(*right)) return;
    MOTA_CarController* hub = CarController();
    Rigidbody* body = hub ? hub->Rigid() : nullptr;
    if (!body) return;
    // With travel 0.75 left, 0.25 right and antirollForce 500 the force is 250. The extended left
    // side is pushed down by 250 and the compressed right side up by 250, which works against the
    // roll.
    const float force = (Travel(*left) - Travel(*right)) * antirollForce;
    if (left->isGrounded) {
        Transform* t = left->transform();
        body->AddForceAtPosition(t->up() * -force, t->position());
    }
    if (right->isGrounded) {
        Transform* t = right->transform();
        body->AddForceAtPosition(t->up() * force, t->position());
    }
}

void MOTA_Axle::FixedUpdate() {
    MOTA_WheelCollider* left = leftWheelCollider.get();
    MOTA_WheelCollider* right = rightWheelCollider.get();
    // Renewed every step, so a wheel assigned at runtime is linked to this axle without further
    // setup.
    if (left) left->connectedAxle = this;
    if (right) right->connectedAxle = this;

    const float dt = Time::fixedDeltaTime();
    // At steerSpeed 1 the angle moves at most 150 degrees per second. With a 0.02 s step that is 3
    // degrees, so going from 0 to a full lock of 40 takes 14 steps.
    steerAngle =
        Mathf::MoveTowards(steerAngle, steerInput * maxSteerAngle, dt * steerSpeed * 150.0f);
    producedBrakeTorqueNM = brakeInput * maxBrakeTorque;
    producedHandbrakeTorqueNM = maxBrakeTorque * handbrakeInput;

    ApplyAntiRoll();

    // The multiplier is applied in place, so ReceiveOutput has to supply fresh torques before each
    // step. Without that, a multiplier of 0.5 would turn 100 into 50, then 25.
    producedMotorTorqueNM_Left *= powerMultiplier;
    producedMotorTorqueNM_Right *= powerMultiplier;
    producedBrakeTorqueNM *= brakeMultiplier;
    producedHandbrakeTorqueNM *= handbrakeMultiplier;

    if (isPower) {
        if (left) left->AddMotorTorque(producedMotorTorqueNM_Left);
        if (right) right->AddMotorTorque(producedMotorTorqueNM_Right);
    }
    if (isSteer) {
        if (left) left->ApplySteering(steerAngle * steerMultiplier);
        if (right) right->ApplySteering(steerAngle * steerMultiplier);
    }
    MOTA_CarController* hub = CarController();
    const bool parked = Parked(hub ? hub->Gearbox() : nullptr);
    if (isBrake) {
        // Park replaces the pedal result with the full maxBrakeTorque. It is set after the scaling
        // above, so brakeMultiplier does not affect it.
        if (parked) producedBrakeTorqueNM = maxBrakeTorque;
        // Each wheel takes half of the axle's torque: 3500 gives 1750 per side.
        if (left) left->AddBrakeTorque(producedBrakeTorqueNM * 0.5f);
        if (right) right->AddBrakeTorque(producedBrakeTorqueNM * 0.5f);
    }
    if (isHandbrake && handbrakeInput >= 0.2f) {
        if (parked) producedHandbrakeTorqueNM = maxBrakeTorque;
        if (left) left->AddHandbrakeTorque(producedHandbrakeTorqueNM * 0.5f);
        if (right) right->AddHandbrakeTorque(producedHandbrakeTorqueNM * 0.5f);
    }
}

void MOTA_Axle::RegisterWith(MOTA_MainComponent& hub) {
    MOTA_Axles* manager = hub.AxleManager();
    if (!manager) {
        SetEnabled(false);
        return;
    }
    auto& axles = manager->Axles();
    // Axles() may have just filled itself from the hierarchy and already contain this axle, so the
    // check prevents a second entry.
    for (const auto& listed : axles)
        if (listed.get() == this) return;
    axles.emplace_back(this);
}
