#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ConfigurableJoint.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

/// A joint's authored settings and its object's place, so a repair can hang a part back exactly.
class MOTA_Joint {
  public:
    using Motion = engine::ConfigurableJointMotion;

    engine::Ref<engine::Rigidbody> connectedBody;
    engine::Vector3 anchor;
    engine::Vector3 axis;
    Motion jointMotionAngularX = Motion::Locked;
    Motion jointMotionAngularY = Motion::Locked;
    Motion jointMotionAngularZ = Motion::Locked;
    Motion jointMotionX = Motion::Locked;
    Motion jointMotionY = Motion::Locked;
    Motion jointMotionZ = Motion::Locked;
    engine::SoftJointLimit linearLimit;
    engine::SoftJointLimit lowAngularXLimit;
    engine::SoftJointLimit highAngularXLimit;
    engine::SoftJointLimit angularYLimit;
    engine::SoftJointLimit angularZLimit;
    engine::Vector3 orgLocalPosition;
    engine::Quaternion orgLocalRotation;
    engine::Ref<engine::Transform> orgParent;
    /// Whether GetProperties has filled the record; an empty record must not move a part.
    bool taken = false;

    void GetProperties(engine::ConfigurableJoint& joint);
    /// Puts the joint's object back under its parent at its pose and restores the joint.
    void SetProperties(engine::ConfigurableJoint& targetJoint) const;
    /// The record's six motions on the joint (a weakened part swings as authored).
    void SetMotions(engine::ConfigurableJoint& joint) const;

    static void LockPart(engine::ConfigurableJoint* joint);
    static bool IsLocked(const engine::ConfigurableJoint& joint);
    static void LoosePart(engine::ConfigurableJoint* joint);
};
