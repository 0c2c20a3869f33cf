#pragma once
#include <limits>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Rigidbody;
class ConfigurableJoint;
namespace detail {
struct JointState;
/// The physics module's record of a joint; null until it is first enabled.
inline JointState* StateOf(const ConfigurableJoint* joint);
}  // namespace detail

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };
enum class JointProjectionMode { None = 0, PositionAndRotation = 1 };

/// A limit with an optional bounce.
struct SoftJointLimit {
    float limit = 0.0f;            ///< m for the linear limit, degrees for angular ones
    float bounciness = 0.0f;       ///< [0, 1] of the speed kept when the limit is hit
    float contactDistance = 0.0f;  ///< m or degrees; kept for authoring
};

/// A spring toward the joint's rest pose on one axis group.
struct JointDrive {
    float positionSpring = 0.0f;  ///< N/m linear, N·m/rad angular; at least 0
    float positionDamper = 0.0f;  ///< N·s/m linear, N·m·s/rad angular; at least 0
    /// N linear, N·m angular; kept for authoring.
    float maximumForce = std::numeric_limits<float>::infinity();
};

/// Joins the rigid body on this object to `connectedBody` (or to the world when empty) with six
/// axes that are each locked, limited or free. The joint frame has X along `axis` and Y along
/// `secondaryAxis` (both in this object's space, or the world's with configuredInWorldSpace).
/// Its zero pose is the bodies' relative pose when the joint is built: at activation and
/// whenever connectedBody, anchor or the axes change. Every field is read each step, so a
/// changed motion or limit takes effect in the next step.
///
/// Limits: the linear limit bounds each limited linear axis to ±limit; angular X is bounded by
/// lowAngularXLimit..highAngularXLimit, Y and Z by ±their limit (Y and Z at most 90 degrees).
/// Limits are held by the solver's iterations, so a hard swing may run a few degrees past a
/// stop before it comes back. Drives are springs toward the zero pose (maximumForce, massScale
/// and connectedMassScale are kept for authoring; the solver has no use for them).
/// When the force (N) or torque (N·m) the joint carried in a step exceeds breakForce or
/// breakTorque, the joint breaks: OnJointBreak(breakForce) reaches the behaviours of this
/// object and the joint component is destroyed.
class ConfigurableJoint : public Behaviour {
  public:
    ConfigurableJoint();
    ~ConfigurableJoint() override;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor;           ///< m, in this object's space
    Vector3 connectedAnchor;  ///< m, in the connected body's space (world when none)
    /// Sets connectedAnchor from anchor whenever the joint is built, so the bodies keep the
    /// pose they have then.
    bool autoConfigureConnectedAnchor = true;
    Vector3 axis{1.0f, 0.0f, 0.0f};
    Vector3 secondaryAxis{0.0f, 1.0f, 0.0f};
    bool configuredInWorldSpace = false;

    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;

    SoftJointLimit linearLimit;        ///< m, each limited linear axis within ±limit
    SoftJointLimit lowAngularXLimit;   ///< degrees, the lower bound about X
    SoftJointLimit highAngularXLimit;  ///< degrees, the upper bound about X
    SoftJointLimit angularYLimit;      ///< degrees, ±limit about Y, at most 90
    SoftJointLimit angularZLimit;      ///< degrees, ±limit about Z

    JointDrive xDrive, yDrive, zDrive;  ///< N/m and N·s/m along each joint axis
    JointDrive angularXDrive;           ///< N·m/rad and N·m·s/rad about X
    JointDrive angularYZDrive;          ///< N·m/rad and N·m·s/rad about Y and Z

    /// Kept for authoring; the solver keeps joints together without projection.
    JointProjectionMode projectionMode = JointProjectionMode::None;
    float projectionDistance = 0.1f;  ///< m
    float projectionAngle = 180.0f;   ///< degrees

    float breakForce = std::numeric_limits<float>::infinity();   ///< N
    float breakTorque = std::numeric_limits<float>::infinity();  ///< N·m
    bool enableCollision = false;     ///< the two bodies collide with each other
    float massScale = 1.0f;           ///< unitless; kept for authoring
    float connectedMassScale = 1.0f;  ///< unitless; kept for authoring

    /// What the joint carried in the last step, in world axes.
    Vector3 currentForce() const;   ///< N
    Vector3 currentTorque() const;  ///< N·m

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;
    friend detail::JointState* detail::StateOf(const ConfigurableJoint* joint);
    std::unique_ptr<detail::JointState> state_;
    PhysicsWorld* world_ = nullptr;
};

inline detail::JointState* detail::StateOf(const ConfigurableJoint* joint) {
    return joint ? joint->state_.get() : nullptr;
}

}  // namespace engine
