/*
 * Records a joint's settings together with its object's local pose and parent, and writes them
 * back later so that a part can hang where it was. GetProperties fills the record and has to run
 * first, since neither SetProperties nor SetMotions looks at taken. The static methods need no
 * record: they lock or free the six motions of a joint, or test them, and leave its limits and
 * connected body alone. After LockPart or LoosePart, SetMotions is therefore enough to bring the
 * recorded motions back.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Joint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace {

void SetAllMotions(engine::ConfigurableJoint& joint, engine::ConfigurableJointMotion motion) {
    joint.xMotion = joint.yMotion = joint.zMotion = motion;
    joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = motion;
}

}  // namespace

void MOTA_Joint::GetProperties(engine::ConfigurableJoint& joint) {
    connectedBody = joint.connectedBody;
    anchor = joint.anchor;
    axis = joint.axis;
    jointMotionAngularX = joint.angularXMotion;
    jointMotionAngularY = joint.angularYMotion;
    jointMotionAngularZ = joint.angularZMotion;
    jointMotionX = joint.xMotion;
    jointMotionY = joint.yMotion;
    jointMotionZ = joint.zMotion;
    linearLimit = joint.linearLimit;
    lowAngularXLimit = joint.lowAngularXLimit;
    highAngularXLimit = joint.highAngularXLimit;
    angularYLimit = joint.angularYLimit;
    angularZLimit = joint.angularZLimit;
    // The pose is stored relative to the parent, so it still fits after the vehicle has moved;
    // pose and parent belong together.
    const engine::Transform* t = joint.transform();
    orgLocalPosition = t->localPosition();
    orgLocalRotation = t->localRotation();
    orgParent = t->parent();
    taken = true;
}

void MOTA_Joint::SetProperties(engine::ConfigurableJoint& targetJoint) const {
    engine::Transform* t = targetJoint.transform();
    // The parent comes first, because the pose written next is local to it; false drops the old
    // world pose.
    t->SetParent(orgParent.get(), false);
    t->SetLocalPositionAndRotation(orgLocalPosition, orgLocalRotation);
    targetJoint.connectedBody = connectedBody;
    targetJoint.anchor = anchor;
    targetJoint.axis = axis;
    SetMotions(targetJoint);
    targetJoint.linearLimit = linearLimit;
    targetJoint.lowAngularXLimit = lowAngularXLimit;
    targetJoint.highAngularXLimit = highAngularXLimit;
    targetJoint.angularYLimit = angularYLimit;
    targetJoint.angularZLimit = angularZLimit;
    // Projection is not part of the record: it is set here with zero tolerances, whatever the
    // joint had before.
    targetJoint.projectionMode = engine::JointProjectionMode::PositionAndRotation;
    targetJoint.projectionAngle = 0.0f;
    targetJoint.projectionDistance = 0.0f;
}

// On a record that was never filled, the field defaults lock all six motions.
void MOTA_Joint::SetMotions(engine::ConfigurableJoint& joint) const {
    joint.angularXMotion = jointMotionAngularX;
    joint.angularYMotion = jointMotionAngularY;
    joint.angularZMotion = jointMotionAngularZ;
    joint.xMotion = jointMotionX;
    joint.yMotion = jointMotionY;
    joint.zMotion = jointMotionZ;
}

void MOTA_Joint::LockPart(engine::ConfigurableJoint* joint) {
    if (joint) SetAllMotions(*joint, engine::ConfigurableJointMotion::Locked);
}

void MOTA_Joint::LoosePart(engine::ConfigurableJoint* joint) {
    if (joint) SetAllMotions(*joint, engine::ConfigurableJointMotion::Free);
}

bool MOTA_Joint::IsLocked(const engine::ConfigurableJoint& joint) {
    const engine::ConfigurableJointMotion locked = engine::ConfigurableJointMotion::Locked;
    // A single motion other than Locked is enough for false.
    return joint.xMotion == locked && joint.yMotion == locked && joint.zMotion == locked &&
           joint.angularXMotion == locked && joint.angularYMotion == locked &&
           joint.angularZMotion == locked;
}
