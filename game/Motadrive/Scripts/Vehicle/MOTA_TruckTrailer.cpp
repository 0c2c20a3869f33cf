/*
 * Hangs a trailer body on a vehicle through one joint and switches that joint between holding and
 * free. Start reads the authored joint motions, and every later coupling puts them back. The
 * physics step then hands the vehicle's throttle to the trailer wheels, while the frame step runs
 * down the coupling lock-out and poses the wheel models. Coupling does nothing until both the body
 * and the joint are known.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_TruckTrailer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include "Motadrive/Scripts/Camera/MOTA_Camera.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TrailerAttacher.h"

namespace {

constexpr float kParkedBrake = 5000.0f;  ///< N·m on each wheel of an unhitched trailer

/// The player camera when it refocuses on its own; looked up only on coupling and uncoupling.
MOTA_Camera* FocusingCamera() {
    auto* scene = engine::Object::FindObjectOfType<MOTA_SceneManager>();
    MOTA_Camera* camera = scene ? scene->activePlayerCamera.get() : nullptr;
    return camera && camera->TPSAutoFocus ? camera : nullptr;
}

}  // namespace

void MOTA_TruckTrailer::JointRestrictions::Get(const engine::ConfigurableJoint& j) {
    motionX = j.xMotion;
    motionY = j.yMotion;
    motionZ = j.zMotion;
    angularMotionX = j.angularXMotion;
    angularMotionY = j.angularYMotion;
    angularMotionZ = j.angularZMotion;
}

// Only the six motion modes are copied; limits, anchors and springs stay as they are on the joint.
void MOTA_TruckTrailer::JointRestrictions::Set(engine::ConfigurableJoint& j) const {
    j.xMotion = motionX;
    j.yMotion = motionY;
    j.zMotion = motionZ;
    j.angularXMotion = angularMotionX;
    j.angularYMotion = angularMotionY;
    j.angularZMotion = angularMotionZ;
}

// With all six motions free the joint constrains nothing, so the trailer moves on its own although
// the joint component stays in place.
void MOTA_TruckTrailer::JointRestrictions::Reset(engine::ConfigurableJoint& j) {
    j.xMotion = j.yMotion = j.zMotion = Motion::Free;
    j.angularXMotion = j.angularYMotion = j.angularZMotion = Motion::Free;
}

void MOTA_TruckTrailer::Start() {
    rigid = GetComponent<engine::Rigidbody>();
    joint = GetComponent<engine::ConfigurableJoint>();
    if (!rigid || !joint) {
        engine::Debug::LogError(gameObject()->name +
                                " needs a rigid body and a configurable joint");
        SetEnabled(false);
        return;
    }
    // Has to come before the branches below: the uncoupled one frees all six motions, and the
    // authored modes would be lost for every later coupling.
    jointRestrictions.Get(*joint);
    rigid->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    joint->configuredInWorldSpace = true;
    // A joint placed on a body without a car controller holds no vehicle: uncoupled.
    MOTA_CarController* vehicle =
        joint->connectedBody ? joint->connectedBody->GetComponent<MOTA_CarController>() : nullptr;
    if (vehicle) {
        AttachTrailer(vehicle);
    } else {
        carController = nullptr;
        joint->connectedBody = nullptr;
        JointRestrictions::Reset(*joint);
        if (legs) legs->SetActive(true);
    }
}

void MOTA_TruckTrailer::AttachTrailer(MOTA_CarController* vehicle) {
    // The lock-out runs for a second after each coupling or uncoupling, so hitches that touch
    // again right after an uncoupling do not recouple at once. It is 0 by default, which lets the
    // coupling from Start through.
    if (timer > 0.0f || !vehicle || !joint || !rigid) return;
    carController = vehicle;
    timer = 1.0f;
    joint->connectedBody = vehicle->Rigid();
    jointRestrictions.Set(*joint);
    if (legs) legs->SetActive(false);
    // A kinematic body ignores joint forces, so the vehicle could not pull the trailer otherwise.
    rigid->SetIsKinematic(false);
    if (MOTA_Camera* camera = FocusingCamera())
        camera->AutoFocus(transform(), vehicle->transform());
}

void MOTA_TruckTrailer::DetachTrailer() {
    carController = nullptr;
    // Uncoupling does not test the timer, so it also works during the lock-out, and it starts the
    // second afresh.
    timer = 1.0f;
    if (joint) {
        joint->connectedBody = nullptr;
        JointRestrictions::Reset(*joint);
    }
    if (legs) legs->SetActive(true);
    if (MOTA_Camera* camera = FocusingCamera()) camera->AutoFocus();
}

void MOTA_TruckTrailer::FixedUpdate() {
    if (!rigid || !joint) return;
    attached = static_cast<bool>(joint->connectedBody);
    // The body takes its centre of mass in local space, and taking it anew each step lets the
    // marker be moved while running.
    if (COM) rigid->SetCenterOfMass(transform()->InverseTransformPoint(COM->position()));
    MOTA_CarController* vehicle = carController.get();
    if (!vehicle) return;
    for (TrailerWheel& wheel : trailerWheels) {
        wheel.Torque(vehicle->throttleInput_V * (attached ? 1.0f : 0.0f));
        wheel.Brake(attached ? 0.0f : kParkedBrake);
    }
}

void MOTA_TruckTrailer::Update() {
    if (!rigid) return;
    // Both speeds must be below the limit: a trailer creeping at 0.02 units per second still
    // counts as awake and keeps its wheel models posed.
    isSleeping =
        rigid->velocity().magnitude() < 0.01f && rigid->angularVelocity().magnitude() < 0.01f;
    if (timer > 0.0f) timer -= engine::Time::deltaTime();
    // Removes the overshoot of the last subtraction: 0.010 s left minus a 0.016 s frame gives
    // -0.006, which becomes 0.
    timer = std::clamp(timer, 0.0f, 1.0f);
    WheelAlign();
}

void MOTA_TruckTrailer::WheelAlign() {
    if (isSleeping) return;
    for (TrailerWheel& wheel : trailerWheels) {
        if (!wheel.wheelModel) {
            const std::string& n = gameObject()->name;
            engine::Debug::LogError(n + " wheel of the " + n +
                                    " is missing wheel model. This wheel is disabled");
            // One missing model switches off the whole component, so its frame and physics steps
            // end for all wheels.
            SetEnabled(false);
            return;
        }
        // A wheel without a collider is passed over alone; the others are still posed.
        if (!wheel.wheelCollider) continue;
        engine::Vector3 position;
        engine::Quaternion rotation;
        wheel.wheelCollider->GetWorldPose(position, rotation);
        wheel.wheelModel->SetPositionAndRotation(position, rotation);
    }
}
