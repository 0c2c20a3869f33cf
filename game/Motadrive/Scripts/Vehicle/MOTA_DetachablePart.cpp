/*
 * Hangs a body part on its vehicle by a configurable joint and lets damage take it from locked,
 * through loose, to detached. Awake records the authored joint, then may lock it; OnCollision
 * lowers the strength and CheckJoint compares it with two thresholds. Loosening and repair both
 * write back that one record, so it has to hold the unlocked joint. While `broken` is set, further
 * hits, the extra torque and the velocity matching are all skipped; OnRepair clears it.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_DetachablePart.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"

engine::ConfigurableJoint* MOTA_DetachablePart::Joint() {
    if (!joint) joint = GetComponent<engine::ConfigurableJoint>();
    return joint.get();
}

engine::Rigidbody* MOTA_DetachablePart::Rigid() {
    if (!rigid) rigid = GetComponent<engine::Rigidbody>();
    return rigid.get();
}

void MOTA_DetachablePart::Awake() {
    MOTA_Component::Awake();
    if (!enabled()) return;
    orgStrength = strength;
    MOTA_Settings* settings = MOTASettings();
    // Colliders exclude the vehicle's own layer, so the part does not hit the body it hangs on.
    // Without settings the mask is empty and the exclusions stay as authored.
    const engine::LayerMask ownVehicle =
        settings ? engine::LayerMask::Of(engine::LayerMask::NameToLayer(settings->MOTALayer))
                 : engine::LayerMask(0);
    partColliders.clear();
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true)) {
        collider->SetExcludeLayers(collider->excludeLayers() | ownVehicle);
        partColliders.emplace_back(collider);
    }
    engine::Rigidbody* body = Rigid();
    // The centre of mass is given in local space, hence the conversion from the marker's world
    // position.
    if (COM && body) body->SetCenterOfMass(transform()->InverseTransformPoint(COM->position()));
    engine::ConfigurableJoint* hinge = Joint();
    if (!hinge) {
        engine::Debug::LogWarning("Configurable Joint not found for " + gameObject()->name + "!");
        SetEnabled(false);
        return;
    }
    // A joint on no body would pin the part to the world, not to its vehicle.
    if (!hinge->connectedBody || !body) {
        engine::Debug::LogError("MOTA_DetachablePart on " + gameObject()->name +
                                " needs a rigid body and a joint connected to its vehicle's "
                                "body; the part is left as it is.");
        SetEnabled(false);
        return;
    }
    // Recorded before the lock: taken afterwards, the record would hold locked motions and
    // CheckJoint could not loosen the part.
    GetJointProperties();
    if (lockAtStart) MOTA_Joint::LockPart(hinge);
}

void MOTA_DetachablePart::GetJointProperties() {
    jointProperties = MOTA_Joint{};
    if (engine::ConfigurableJoint* hinge = Joint()) jointProperties.GetProperties(*hinge);
}

void MOTA_DetachablePart::Update() {
    if (broken || addTorqueAfterLoose == engine::Vector3::zero()) return;
    // Only a part that is loose but still attached gets the torque.
    if (strength > static_cast<float>(loosePoint)) return;
    engine::Rigidbody* body = Rigid();
    if (!body) return;
    // Signed local forward speed, so the torque reverses when the part moves backwards: at 10 m/s
    // a setting of (2, 0, 0) becomes (20, 0, 0).
    const float forward = transform()->InverseTransformDirection(body->velocity()).z;
    body->AddRelativeTorque(addTorqueAfterLoose * forward);
}

void MOTA_DetachablePart::FixedUpdate() {
    engine::ConfigurableJoint* hinge = Joint();
    engine::Rigidbody* body = Rigid();
    if (broken || !hinge || !body || !MOTA_Joint::IsLocked(*hinge)) return;
    const engine::Rigidbody* vehicle = hinge->connectedBody.get();
    if (!vehicle) return;
    // A locked part copies the vehicle's motion. The velocity is taken at the part's own centre of
    // mass, which includes the share caused by the vehicle turning.
    body->SetVelocity(vehicle->GetPointVelocity(body->worldCenterOfMass()));
    body->SetAngularVelocity(vehicle->angularVelocity());
}

void MOTA_DetachablePart::OnCollision(float impulse) {
    if (!enabled() || broken) return;
    // An impulse of 4 costs 20 strength; the floor is 0.
    strength = engine::Mathf::Max(0.0f, strength - 5.0f * impulse);
    CheckJoint();
}

void MOTA_DetachablePart::CheckJoint() {
    if (broken) return;
    engine::ConfigurableJoint* hinge = Joint();
    if (!hinge) return;
    // Tested before the loose threshold, because a strength low enough to detach may satisfy that
    // one too. A part that is not detachable can still come loose.
    if (isDetachable && strength <= static_cast<float>(detachPoint)) {
        broken = true;
        MOTA_Joint::LoosePart(hinge);
        transform()->SetParent(nullptr, true);
        StartRoutine(DisablePart(deactiveAfterSeconds));
    } else if (strength <= static_cast<float>(loosePoint)) {
        jointProperties.SetMotions(*hinge);
    }
}

engine::Routine MOTA_DetachablePart::DisablePart(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Asked again after the wait, since a repair in the meantime clears `broken` and the part must
    // then stay visible.
    if (broken) gameObject()->SetActive(false);
}

void MOTA_DetachablePart::OnRepair() {
    strength = orgStrength;
    broken = false;
    // Without the authored joint record there is no place to hang the part back, and a new
    // joint on no body would pin it to the world: it stays where it is.
    if (!jointProperties.taken) return;
    engine::ConfigurableJoint* hinge = Joint();
    if (!hinge) {
        hinge = gameObject()->AddComponent<engine::ConfigurableJoint>();
        joint = hinge;
    }
    jointProperties.SetProperties(*hinge);
    MOTA_Joint::LockPart(hinge);
    // DisablePart may have switched the object off; it is active again before Fix is started on
    // it.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    StartRoutine(Fix());
}

// One step of interpolation hides the jump back to the authored pose.
engine::Routine MOTA_DetachablePart::Fix() {
    co_await engine::WaitForFixedUpdate();
    if (engine::Rigidbody* body = Rigid())
        body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    co_await engine::WaitForFixedUpdate();
    if (engine::Rigidbody* body = Rigid())
        body->SetInterpolation(engine::RigidbodyInterpolation::None);
}
