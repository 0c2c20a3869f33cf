#pragma once
#include <memory>

#include "PhysicsWorldImpl.h"
#include "engine/physics/ConfigurableJoint.h"

namespace engine::detail {

/// What the constraint's frames were built from; a change rebuilds it.
struct JointFrameConfig {
    const Rigidbody* connected = nullptr;
    Vector3 anchor, connectedAnchor, axis, secondaryAxis;
    bool autoConfigure = true;
    bool worldSpace = false;
    bool enableCollision = false;
    bool operator==(const JointFrameConfig&) const = default;
};

/// What is applied to a built constraint every step when it changed.
struct JointLimitConfig {
    ConfigurableJointMotion motion[6] = {};
    SoftJointLimit linear, lowX, highX, y, z;
    JointDrive drive[6];
    bool operator==(const JointLimitConfig& o) const;
};

struct JointState {
    ConfigurableJoint* owner = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    btJointFeedback feedback;
    Rigidbody* own = nullptr;        ///< the joint object's body
    Rigidbody* connected = nullptr;  ///< simulated connected body, or null for the world
    bool ownIsA = true;              ///< which side of the Bullet constraint `own` is
    JointFrameConfig built;
    JointLimitConfig applied;
    bool registered = false;
    bool broken = false;
    bool reportedNoBody = false;
    bool reportedNonFinite = false;
    Vector3 force, torque;  ///< N and N·m about the anchor, last step

    bool Uses(const Rigidbody* rb) const { return constraint && (own == rb || connected == rb); }
};

void DestroyConstraint(PhysicsWorld::Impl& world, JointState& st);

}  // namespace engine::detail
