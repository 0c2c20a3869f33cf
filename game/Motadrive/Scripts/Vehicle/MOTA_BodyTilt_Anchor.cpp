/*
 * Keeps two lists of things that should tilt with the body and ties them to this anchor with
 * parent constraints. A component target is constrained on its own object, while a transform
 * target is first put under a new object that carries the constraint, a body and a locked joint to
 * the vehicle. The MOTA_ParentConst component doubles as the mark of a finished tie, so
 * CheckParentConsts can run again after targets are added and handles only the new ones.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_BodyTilt_Anchor.h"

#include <algorithm>

#include "engine/anim/ParentConstraint.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_DetachablePart.h"
#include "Motadrive/Scripts/Vehicle/MOTA_ParentConst.h"

using namespace engine;

namespace {
template <class T>
bool Add(std::vector<Ref<T>>& list, T* target) {
    // Refusing duplicates keeps a list filled through here unique, which is why Remove needs to
    // erase only one entry.
    if (std::find(list.begin(), list.end(), Ref<T>(target)) != list.end()) return false;
    list.emplace_back(target);
    return true;
}

template <class T>
bool Remove(std::vector<Ref<T>>& list, T* target) {
    auto it = std::find(list.begin(), list.end(), Ref<T>(target));
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

void SetLayerBelow(Transform* root, int layer) {
    root->gameObject()->SetLayer(layer);
    for (Transform* child : root->children()) SetLayerBelow(child, layer);
}

// Zero tolerances make projection correct any drift at once, in position and in rotation. The zero
// mass scale on the connected side keeps the joint from pushing back on the body it hangs from.
void LockJoint(ConfigurableJoint& joint) {
    joint.projectionAngle = 0.0f;
    joint.projectionDistance = 0.0f;
    joint.projectionMode = JointProjectionMode::PositionAndRotation;
    joint.connectedMassScale = 0.0f;
}

/// A detachable part hangs on the tied object instead of the vehicle's body, in its own layer,
/// so it tilts with the body and still comes off.
void HangDetachablePart(MOTA_DetachablePart& part, Transform* middle, Rigidbody* middleBody,
                        const MOTA_Settings* settings) {
    // Missing settings give -1, the same as a layer that cannot be found, and both end in the
    // error below.
    const int layer = settings ? LayerMask::NameToLayer(settings->MOTADetachablePartLayer) : -1;
    if (layer >= 0) {
        SetLayerBelow(middle, layer);
        SetLayerBelow(part.transform(), layer);
    } else {
        Debug::LogError("MOTA_BodyTilt_Anchor: no layer for the detachable part " +
                        part.gameObject()->name + "; it keeps its layer");
    }
    // The part's own joint is kept and only pointed at the tied object's body, so what hangs on it
    // can still break away from there.
    if (ConfigurableJoint* joint = part.Joint()) {
        joint->connectedBody = middleBody;
        LockJoint(*joint);
    }
    if (Rigidbody* body = part.Rigid()) body->SetInterpolation(RigidbodyInterpolation::None);
}

// Adding MOTA_ParentConst also marks the object as tied, so callers check for it first. The single
// source has weight 1, so the object follows the anchor fully.
void Tie(GameObject* object, Transform* anchor) {
    ParentConstraint* constraint = object->AddComponent<MOTA_ParentConst>()->ParentConstraint();
    constraint->AddSource({Ref<Transform>(anchor), 1.0f});
    constraint->SetConstraintActive(true);
}
}  // namespace

bool MOTA_BodyTilt_Anchor::AddTarget(Transform* target) {
    return Add(targetTransforms, target);
}
bool MOTA_BodyTilt_Anchor::RemoveTarget(Transform* target) {
    return Remove(targetTransforms, target);
}
bool MOTA_BodyTilt_Anchor::AddComponentTarget(MOTA_Component* target) {
    return Add(targetComponents, target);
}
bool MOTA_BodyTilt_Anchor::RemoveComponentTarget(MOTA_Component* target) {
    return Remove(targetComponents, target);
}
bool MOTA_BodyTilt_Anchor::ClearTargets() {
    targetTransforms.clear();
    targetComponents.clear();
    return false;
}

bool MOTA_BodyTilt_Anchor::CheckParentConsts() {
    bool tied = false;
    for (const auto& target : targetComponents) {
        // A component carries the mark on its own object, unlike a transform, whose mark sits on
        // its parent.
        if (!target || target->GetComponent<MOTA_ParentConst>()) continue;
        Tie(target->gameObject(), transform());
        tied = true;
    }
    auto* car = GetComponentInParent<MOTA_CarController>(true);
    for (const auto& target : targetTransforms) {
        if (!target) continue;
        Transform* parent = target->parent();
        // After the first run the parent is the object made below, so the target is skipped. A
        // transform directly under a component tied in the loop above is skipped too, as it
        // already follows the anchor.
        if (parent && parent->GetComponent<MOTA_ParentConst>()) continue;
        GameObject* middle = GameObject::Create("ParentConstraint_" + target->gameObject()->name);
        if (car) {
            // The new object takes the pose of the vehicle's root, then moves under the target's
            // old parent with that world pose kept.
            middle->transform()->SetParent(car->transform(), true);
            middle->transform()->SetLocalPositionAndRotation(Vector3::zero(),
                                                             Quaternion::identity());
        }
        middle->transform()->SetParent(parent, true);
        // Keeping the world pose here means the target does not jump when its parent changes.
        target->SetParent(middle->transform(), true);
        Tie(middle, transform());
        // The joint needs a body of its own on the tied object.
        auto* body = middle->AddComponent<Rigidbody>();
        body->SetInterpolation(RigidbodyInterpolation::Interpolate);
        auto* joint = middle->AddComponent<ConfigurableJoint>();
        joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
        joint->angularXMotion = joint->angularYMotion = joint->angularZMotion =
            ConfigurableJointMotion::Locked;
        LockJoint(*joint);
        if (car) joint->connectedBody = car->Rigid();
        // Comes last because it needs the tied object's body and the target already hanging below
        // it. Without a car the shared settings supply the layer.
        if (auto* part = target->GetComponent<MOTA_DetachablePart>())
            HangDetachablePart(*part, middle->transform(), body,
                               car ? car->MOTASettings() : MOTA_Settings::Instance());
        tied = true;
    }
    return tied;
}
