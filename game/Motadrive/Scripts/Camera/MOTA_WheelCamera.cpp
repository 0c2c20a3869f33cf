/*
 * Switches the wheel camera body's interpolation off for one physics step and then on again;
 * without a rigid body no routine starts.
 */
#include "Motadrive/Scripts/Camera/MOTA_WheelCamera.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void MOTA_WheelCamera::FixShake() {
    if (GetComponent<Rigidbody>()) StartRoutine(FixShakeDelayed());
}

Routine MOTA_WheelCamera::FixShakeDelayed() {
    co_await WaitForFixedUpdate();
    if (auto* rigid = GetComponent<Rigidbody>())
        rigid->SetInterpolation(RigidbodyInterpolation::None);
    co_await WaitForFixedUpdate();
    // Fetched afresh, since the body may be gone after the wait.
    if (auto* rigid = GetComponent<Rigidbody>())
        rigid->SetInterpolation(RigidbodyInterpolation::Interpolate);
}
