/*
 * Ties the hood camera's joint to the vehicle's body at start, or drops the joint and the camera's
 * own body when there is nothing to tie to. On request it also turns the body's interpolation off
 * one physics step later.
 */
#include "Motadrive/Scripts/Camera/MOTA_HoodCamera.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

using namespace engine;

void MOTA_HoodCamera::Start() {
    auto* joint = GetComponent<ConfigurableJoint>();
    // A joint that already has a connected body keeps it.
    if (!joint || joint->connectedBody) return;
    MOTA_CarController* vehicle = CarController();
    if (Rigidbody* body = vehicle ? vehicle->Rigid() : nullptr) {
        joint->connectedBody = body;
        return;
    }
    Debug::LogError("Hood camera of the " + transform()->root()->gameObject()->name +
                    " has configurable joint with no connected body! Disabling rigid and joint "
                    "of the camera.");
    Object::Destroy(joint);
    if (auto* rigid = GetComponent<Rigidbody>()) Object::Destroy(rigid);
}

void MOTA_HoodCamera::FixShake() {
    if (GetComponent<Rigidbody>()) StartRoutine(FixShakeDelayed());
}

Routine MOTA_HoodCamera::FixShakeDelayed() {
    co_await WaitForFixedUpdate();
    // Looked up again after the wait, because Start may have destroyed the body in the meantime.
    if (auto* rigid = GetComponent<Rigidbody>())
        rigid->SetInterpolation(RigidbodyInterpolation::None);
}
