/*
 * Turns the wheels' mean sideways slip into a small limited roll in FixedUpdate and eases the
 * anchor towards it in Update. currentAngle carries the roll from the physics step to the frame.
 * Anchor() finds or creates the pivot and puts it on the centre of mass each time it is called, so
 * Update also keeps it in place.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_BodyTilt.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Vehicle/MOTA_AeroDynamics.h"
#include "Motadrive/Scripts/Vehicle/MOTA_BodyTilt_Anchor.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using namespace engine;

namespace {
constexpr float kSlipToRoll = -2.0f;  ///< degrees per unit of mean sideways slip
constexpr float kFollowRate = 5.0f;   ///< 1/s
}  // namespace

MOTA_BodyTilt_Anchor* MOTA_BodyTilt::Anchor() {
    if (!_anchor) _anchor = GetComponentInChildren<MOTA_BodyTilt_Anchor>(true);
    if (!_anchor) {
        GameObject* object = GameObject::Create("MOTA_BodyTilt_Anchor", transform());
        object->transform()->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        _anchor = object->AddComponent<MOTA_BodyTilt_Anchor>();
    }
    // The body turns about its centre of mass, wherever the aerodynamics part has moved it.
    MOTA_MainComponent* hub = Hub();
    // Without a hub, an aerodynamics part or a centre of mass, the anchor stays where it is.
    if (MOTA_AeroDynamics* aero = hub ? hub->AeroDynamics() : nullptr)
        if (Transform* com = aero->COM()) _anchor->transform()->SetPosition(com->position());
    return _anchor.get();
}

void MOTA_BodyTilt::Reload() {
    currentAngle = Vector2(0.0f, 0.0f);
    rotation = Quaternion::identity();
    // Anchor() may create a child object, so before waking only the fields are reset.
    if (awoken()) Anchor()->transform()->SetLocalRotation(Quaternion::identity());
}

void MOTA_BodyTilt::FixedUpdate() {
    MOTA_MainComponent* hub = Hub();
    float raw = 0.0f;
    acceleration = 0.0f;
    if (hub && !hub->AllWheelColliders().empty()) {
        const auto& wheels = hub->AllWheelColliders();
        float sum = 0.0f;
        // A missing wheel adds 0 but still counts in the mean.
        for (const auto& wheel : wheels) sum += wheel ? wheel->wheelSlipAmountSideways : 0.0f;
        acceleration = sum / static_cast<float>(wheels.size());
        raw = acceleration * kSlipToRoll;
    }
    // A mean slip of 0.2 gives -0.4 degrees; 1.5 would give -3 and is held at -2 by the default
    // limit.
    float roll = Mathf::Clamp(raw * tiltMultiplier, -maxTiltAngle, maxTiltAngle);
    // A slip that is not a number would otherwise reach the anchor's rotation through
    // currentAngle.
    if (std::isnan(roll)) roll = 0.0f;
    currentAngle = Vector2(roll, 0.0f);
}

void MOTA_BodyTilt::Update() {
    rotation = Quaternion::Euler(currentAngle.y, 0.0f, currentAngle.x);
    Transform* anchor = Anchor()->transform();
    // Each frame covers a share of the remaining angle: at 0.02 s that is 0.02 * 5, a tenth.
    anchor->SetLocalRotation(
        Quaternion::Slerp(anchor->localRotation(), rotation, Time::deltaTime() * kFollowRate));
}
