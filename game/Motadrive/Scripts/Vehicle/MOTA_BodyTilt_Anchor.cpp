#include "Motadrive/Scripts/Vehicle/MOTA_BodyTilt_Anchor.h"

#include <algorithm>

#include "engine/anim/ParentConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_ParentConst.h"

using namespace engine;

namespace {
template <class T>
bool Add(std::vector<Ref<T>>& list, T* target) {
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
        if (!target || target->GetComponent<MOTA_ParentConst>()) continue;
        Tie(target->gameObject(), transform());
        tied = true;
    }
    auto* car = GetComponentInParent<MOTA_CarController>(true);
    for (const auto& target : targetTransforms) {
        if (!target) continue;
        Transform* parent = target->parent();
        if (parent && parent->GetComponent<MOTA_ParentConst>()) continue;
        GameObject* middle = GameObject::Create("ParentConstraint_" + target->gameObject()->name);
        if (car) {
            middle->transform()->SetParent(car->transform(), true);
            middle->transform()->SetLocalPositionAndRotation(Vector3::zero(),
                                                             Quaternion::identity());
        }
        middle->transform()->SetParent(parent, true);
        target->SetParent(middle->transform(), true);
        Tie(middle, transform());
        auto* joint = middle->AddComponent<ConfigurableJoint>();
        joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
        joint->angularXMotion = joint->angularYMotion = joint->angularZMotion =
            ConfigurableJointMotion::Locked;
        joint->projectionAngle = 0.0f;
        joint->projectionDistance = 0.0f;
        joint->projectionMode = JointProjectionMode::PositionAndRotation;
        joint->connectedMassScale = 0.0f;
        if (auto* body = middle->GetComponent<Rigidbody>())
            body->SetInterpolation(RigidbodyInterpolation::Interpolate);
        if (car) joint->connectedBody = car->Rigid();
        tied = true;
    }
    return tied;
}
