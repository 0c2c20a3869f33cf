/*
 * Ties a joint's place in a physics world to its enabled state: OnEnable registers it, OnDisable
 * or destruction takes it out, each after checking the registered flag.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "JointState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

ConfigurableJoint::ConfigurableJoint() = default;

ConfigurableJoint::~ConfigurableJoint() {
    if (world_ && state_ && state_->registered) world_->impl().RemoveJoint(this);
}

void ConfigurableJoint::OnEnable() {
    // The first world found is kept, so enabling again returns to it even if another is current.
    if (!world_) world_ = PhysicsWorld::Current();
    if (!world_) {
        Debug::LogError("ConfigurableJoint on " + gameObject()->name + " has no world to live in");
        return;
    }
    if (!state_) state_ = std::make_unique<detail::JointState>();
    if (!state_->registered) world_->impl().AddJoint(this);
}

void ConfigurableJoint::OnDisable() {
    if (world_ && state_ && state_->registered) world_->impl().RemoveJoint(this);
}

// Reads as a default vector until OnEnable has created the state.
Vector3 ConfigurableJoint::currentForce() const {
    return state_ ? state_->force : Vector3();
}
Vector3 ConfigurableJoint::currentTorque() const {
    return state_ ? state_->torque : Vector3();
}

}  // namespace engine
