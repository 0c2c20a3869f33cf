// Configurable joints on Bullet's six-axis spring constraint: built from the bodies' pose when
// they appear or the joint's frame changes, limits refreshed every step, broken past their
// force or torque.
#include <algorithm>
#include <cmath>

#include "JointState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using detail::FromBt;
using detail::JointFrameConfig;
using detail::JointLimitConfig;
using detail::JointState;
using detail::ToBt;

namespace detail {

namespace {
// Exact comparison is enough: UpdateJoints turns non-finite limits away before it builds a
// JointLimitConfig, so a NaN can't make a limit look changed on every step.
bool SameLimit(const SoftJointLimit& a, const SoftJointLimit& b) {
    return a.limit == b.limit && a.bounciness == b.bounciness &&
           a.contactDistance == b.contactDistance;
}
// An infinite maximumForce equals itself, so an unlimited drive doesn't read as a change.
bool SameDrive(const JointDrive& a, const JointDrive& b) {
    return a.positionSpring == b.positionSpring && a.positionDamper == b.positionDamper &&
           a.maximumForce == b.maximumForce;
}
}  // namespace

// One differing field makes UpdateJoints apply the whole set again. A field added to
// JointLimitConfig has to be compared here too, or its changes go unnoticed until the next
// rebuild.
bool JointLimitConfig::operator==(const JointLimitConfig& o) const {
    for (int i = 0; i < 6; ++i)
        if (motion[i] != o.motion[i] || !SameDrive(drive[i], o.drive[i])) return false;
    return SameLimit(linear, o.linear) && SameLimit(lowX, o.lowX) && SameLimit(highX, o.highX) &&
           SameLimit(y, o.y) && SameLimit(z, o.z);
}

// The world holds only a raw pointer to the constraint, so it is taken out before the unique_ptr
// frees it. Without a constraint this does nothing, so callers needn't check. The registered and
// broken flags are left to the caller.
void DestroyConstraint(PhysicsWorld::Impl& world, JointState& st) {
    if (!st.constraint) return;
    world.dynamics->removeConstraint(st.constraint.get());
    st.constraint.reset();
    st.own = nullptr;
    st.connected = nullptr;
}

}  // namespace detail

namespace {

// True only once the Bullet body exists; a null pointer gives false.
bool Simulated(const Rigidbody* rb) {
    return rb && detail::StateOf(rb) && detail::StateOf(rb)->body;
}

bool Finite(const SoftJointLimit& l) {
    return std::isfinite(l.limit) && std::isfinite(l.bounciness) &&
           std::isfinite(l.contactDistance);
}

// An unlimited maximum force is the default; only NaN is refused there.
bool Finite(const JointDrive& d) {
    return std::isfinite(d.positionSpring) && std::isfinite(d.positionDamper) &&
           !std::isnan(d.maximumForce);
}

/// The values that reach the constraint: limits, drives and its frame.
bool ValuesFinite(const ConfigurableJoint& j) {
    return Finite(j.linearLimit) && Finite(j.lowAngularXLimit) && Finite(j.highAngularXLimit) &&
           Finite(j.angularYLimit) && Finite(j.angularZLimit) && Finite(j.xDrive) &&
           Finite(j.yDrive) && Finite(j.zDrive) && Finite(j.angularXDrive) &&
           Finite(j.angularYZDrive) && Vector3::IsFinite(j.anchor) &&
           Vector3::IsFinite(j.connectedAnchor) && Vector3::IsFinite(j.axis) &&
           Vector3::IsFinite(j.secondaryAxis);
}

// UpdateJoints compares this with st.built, and one differing member costs a full rebuild, which
// takes the bodies' present rotation as the joint's new zero. Values that can change on a live
// constraint belong in LimitConfigOf instead.
JointFrameConfig FrameConfigOf(const ConfigurableJoint& j) {
    JointFrameConfig c;
    c.connected = j.connectedBody.get();
    c.anchor = j.anchor;
    c.autoConfigure = j.autoConfigureConnectedAnchor;
    // The automatic anchor is written back by every build; it is not a reason to rebuild.
    c.connectedAnchor = j.autoConfigureConnectedAnchor ? Vector3() : j.connectedAnchor;
    c.axis = j.axis;
    c.secondaryAxis = j.secondaryAxis;
    c.worldSpace = j.configuredInWorldSpace;
    c.enableCollision = j.enableCollision;
    return c;
}

// Slots follow Bullet's axis numbers, 0 to 2 for translation along X, Y, Z and 3 to 5 for rotation
// about them; ApplyLimits hands the index straight to the constraint. Y and Z rotation share one
// drive, so it fills slots 4 and 5.
JointLimitConfig LimitConfigOf(const ConfigurableJoint& j) {
    JointLimitConfig c;
    c.motion[0] = j.xMotion;
    c.motion[1] = j.yMotion;
    c.motion[2] = j.zMotion;
    c.motion[3] = j.angularXMotion;
    c.motion[4] = j.angularYMotion;
    c.motion[5] = j.angularZMotion;
    c.linear = j.linearLimit;
    c.lowX = j.lowAngularXLimit;
    c.highX = j.highAngularXLimit;
    c.y = j.angularYLimit;
    c.z = j.angularZLimit;
    c.drive[0] = j.xDrive;
    c.drive[1] = j.yDrive;
    c.drive[2] = j.zDrive;
    c.drive[3] = j.angularXDrive;
    c.drive[4] = j.angularYZDrive;
    c.drive[5] = j.angularYZDrive;
    return c;
}

// Sets the limits of all six axes whatever their motion, so an axis that goes from Limited to free
// or Locked keeps no old stop. Used on a fresh constraint and on one already in the world.
void ApplyLimits(btGeneric6DofSpring2Constraint& c, const JointLimitConfig& cfg) {
    auto set = [&](int axis, ConfigurableJointMotion m, float lo, float hi, float bounce) {
        if (m == ConfigurableJointMotion::Locked) {
            c.setLimit(axis, 0, 0);
        } else if (m == ConfigurableJointMotion::Limited) {
            // A pair given in the wrong order is swapped: low 30° and high −20° become −20° to
            // 30°.
            c.setLimit(axis, std::min(lo, hi), std::max(lo, hi));
        } else {
            c.setLimit(axis, 1, -1);  // lower above upper: free
        }
        c.setBounce(axis, std::clamp(bounce, 0.0f, 1.0f));
        // Bullet's soft default lets a fast swing overrun its stop by several degrees.
        c.setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axis);
    };
    // The sign is dropped, so −0.5 and 0.5 both allow −0.5 to 0.5. Each axis is limited
    // separately, which makes the reach a box and not a sphere: with 0.5 on all three, a corner
    // lies about 0.87 from the centre.
    const float l = std::abs(cfg.linear.limit);
    for (int i = 0; i < 3; ++i) set(i, cfg.motion[i], -l, l, cfg.linear.bounciness);
    const float d2r = Mathf::Deg2Rad;
    set(3, cfg.motion[3], cfg.lowX.limit * d2r, cfg.highX.limit * d2r, cfg.lowX.bounciness);
    // Beyond ±90° about Y the X-Y-Z angles turn singular.
    const float y = std::min(std::abs(cfg.y.limit), 89.0f) * d2r;
    set(4, cfg.motion[4], -y, y, cfg.y.bounciness);
    const float z = std::abs(cfg.z.limit) * d2r;
    set(5, cfg.motion[5], -z, z, cfg.z.bounciness);
    // A spring or a damper alone is enough to switch the axis's spring on. When both are zero it
    // is switched off, and the old stiffness and damping stay behind unused. The equilibrium at 0
    // pulls the two joint frames back onto each other.
    for (int i = 0; i < 6; ++i) {
        const JointDrive& d = cfg.drive[i];
        const bool on = d.positionSpring > 0.0f || d.positionDamper > 0.0f;
        c.enableSpring(i, on);
        if (!on) continue;
        c.setStiffness(i, d.positionSpring);
        c.setDamping(i, d.positionDamper);
        c.setEquilibriumPoint(i, 0);
    }
}

// Keeps the main axis and strips from the secondary one its part along it: axis (0, 2, 0) and
// secondary (1, 1, 0) give x = (0, 1, 0), y = (1, 0, 0), z = (0, 0, −1). When the secondary is
// zero or parallel to x nothing usable is left, so y is made from up, or from forward if x itself
// is close to vertical.
btMatrix3x3 JointBasis(const Vector3& axisWorld, const Vector3& secondaryWorld) {
    Vector3 x = axisWorld.normalized();
    if (x.sqrMagnitude() == 0.0f) x = Vector3::right();
    Vector3 y = secondaryWorld - x * Vector3::Dot(secondaryWorld, x);
    if (y.sqrMagnitude() < 1e-10f) {
        y = Vector3::Cross(x, std::abs(x.y) < 0.9f ? Vector3::up() : Vector3::forward());
    }
    y.Normalize();
    const Vector3 z = Vector3::Cross(x, y);
    // btMatrix3x3 takes its elements row by row, so this order puts x, y and z in the columns.
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

}  // namespace

// Only registers the joint; the constraint is built by the next UpdateJoints. Clearing broken lets
// a joint that broke earlier be built again.
void PhysicsWorld::Impl::AddJoint(ConfigurableJoint* j) {
    JointState& st = *j->state_;
    st.owner = j;
    st.registered = true;
    st.broken = false;
    joints.push_back(j);
}

// Leaves a joint alone that isn't registered, so a second call is harmless. The constraint has to
// go here, because UpdateJoints and CheckJointBreaks visit only the joints still in the list.
void PhysicsWorld::Impl::RemoveJoint(ConfigurableJoint* j) {
    JointState* st = detail::StateOf(j);
    if (!st || !st->registered) return;
    detail::DestroyConstraint(*this, *st);
    st->registered = false;
    joints.erase(std::remove(joints.begin(), joints.end(), j), joints.end());
}

// A joint is skipped while broken or non-finite, updated in place while its frame settings and
// bodies are unchanged, and otherwise torn down and rebuilt. A rebuild that fails leaves no
// constraint, so it is tried again on the next call; the reported flags keep a lasting failure
// from filling the log.
void PhysicsWorld::Impl::UpdateJoints() {
    for (ConfigurableJoint* j : joints) {
        JointState& st = *detail::StateOf(j);
        if (st.broken) continue;
        if (!ValuesFinite(*j)) {
            if (!st.reportedNonFinite)
                Debug::LogError("ConfigurableJoint on " + j->gameObject()->name +
                                " has a non-finite limit, drive or anchor; it keeps its last "
                                "values");
            st.reportedNonFinite = true;
            continue;
        }
        st.reportedNonFinite = false;
        const JointFrameConfig config = FrameConfigOf(*j);
        Rigidbody* connected = j->connectedBody.get();
        // A connected body that isn't simulated counts as none, and the joint holds to the world
        // meanwhile. When that body appears or goes, this no longer agrees with st.connected and
        // forces a rebuild.
        const bool wantsConnected = Simulated(connected);
        if (st.constraint && config == st.built && (st.connected != nullptr) == wantsConnected &&
            Simulated(st.own)) {
            const JointLimitConfig limits = LimitConfigOf(*j);
            if (!(limits == st.applied)) {
                ApplyLimits(*st.constraint, limits);
                st.applied = limits;
                // A sleeping body would not react to the new limits or drives.
                detail::StateOf(st.own)->body->activate(true);
            }
            continue;
        }
        // The old constraint goes before the checks below, so a joint that can't be rebuilt stops
        // acting instead of holding on with outdated frames.
        detail::DestroyConstraint(*this, st);
        Rigidbody* own = j->GetComponent<Rigidbody>();
        if (!Simulated(own)) {
            if (!st.reportedNoBody)
                Debug::LogError("ConfigurableJoint on " + j->gameObject()->name +
                                " needs an enabled Rigidbody on its object");
            st.reportedNoBody = true;
            continue;
        }
        if (connected == own) {
            if (!st.reportedNoBody)
                Debug::LogError("ConfigurableJoint on " + j->gameObject()->name +
                                " cannot connect its body to itself");
            st.reportedNoBody = true;
            continue;
        }
        Transform* t = j->transform();
        const Vector3 anchorWorld = t->TransformPoint(j->anchor);
        const Vector3 axisWorld =
            j->configuredInWorldSpace ? j->axis : t->TransformDirection(j->axis);
        const Vector3 secondaryWorld =
            j->configuredInWorldSpace ? j->secondaryAxis : t->TransformDirection(j->secondaryAxis);
        const btMatrix3x3 basis = JointBasis(axisWorld, secondaryWorld);
        const btTransform frameWorld(basis, ToBt(anchorWorld));
        btRigidBody& bodyOwn = *detail::StateOf(own)->body;
        // Bullet wants the frame relative to the body's world transform, which sits at the centre
        // of mass and not at the object's origin. With an unrotated body centred at (0, 1, 0), a
        // world anchor at (0, 3, 0) becomes (0, 2, 0).
        const btTransform frameOwn = bodyOwn.getWorldTransform().inverse() * frameWorld;

        Vector3 connectedWorld = anchorWorld;
        // The automatic anchor is where the joint's own anchor lies now, stored in the connected
        // object's space or in world space, so the joint starts without an offset. An anchor set
        // by hand may lie elsewhere, and limits and drives then act on that distance from the
        // first step.
        if (j->autoConfigureConnectedAnchor) {
            j->connectedAnchor = wantsConnected
                                     ? connected->transform()->InverseTransformPoint(anchorWorld)
                                     : anchorWorld;
        } else {
            connectedWorld = wantsConnected
                                 ? connected->transform()->TransformPoint(j->connectedAnchor)
                                 : j->connectedAnchor;
        }
        // Both frames get the same world basis, so the bodies' present relative rotation is the
        // joint's zero angle.
        const btTransform frameOther(basis, ToBt(connectedWorld));
        if (wantsConnected) {
            btRigidBody& bodyOther = *detail::StateOf(connected)->body;
            st.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
                bodyOwn, bodyOther, frameOwn, bodyOther.getWorldTransform().inverse() * frameOther,
                RO_XYZ);
            st.ownIsA = true;
            st.connected = connected;
        } else {
            // Bullet's fixed body takes side A here and the own body side B, the reverse of the
            // case above; CheckJointBreaks needs ownIsA to read the right side.
            st.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
                btTypedConstraint::getFixedBody(), bodyOwn, frameOther, frameOwn, RO_XYZ);
            st.ownIsA = false;
            st.connected = nullptr;
        }
        st.own = own;
        // The constraint keeps this pointer, so the JointState must stay at its address while the
        // constraint lives.
        st.constraint->setJointFeedback(&st.feedback);
        st.constraint->enableFeedback(true);
        st.applied = LimitConfigOf(*j);
        ApplyLimits(*st.constraint, st.applied);
        // The second argument switches collisions between the linked bodies off, hence the
        // negation.
        dynamics->addConstraint(st.constraint.get(), !j->enableCollision);
        bodyOwn.activate(true);
        st.built = config;
        st.reportedNoBody = false;
    }
}

// Works in two passes: the first measures the load on the own body and removes overloaded
// constraints, the second tells the behaviours. Callbacks run only after the loop over joints has
// ended, as they may add or remove joints.
void PhysicsWorld::Impl::CheckJointBreaks() {
    std::vector<Ref<ConfigurableJoint>> broken;
    for (ConfigurableJoint* j : joints) {
        JointState& st = *detail::StateOf(j);
        if (!st.constraint) {
            st.force = st.torque = Vector3::zero();
            continue;
        }
        const btJointFeedback& fb = st.feedback;
        const btVector3 force = st.ownIsA ? fb.m_appliedForceBodyA : fb.m_appliedForceBodyB;
        const btVector3 torque = st.ownIsA ? fb.m_appliedTorqueBodyA : fb.m_appliedTorqueBodyB;
        btRigidBody& body = *detail::StateOf(st.own)->body;
        const btVector3 anchor = st.ownIsA ? st.constraint->getCalculatedTransformA().getOrigin()
                                           : st.constraint->getCalculatedTransformB().getOrigin();
        // Bullet reports the torque about the centre of mass, so the part the force causes through
        // its lever arm is taken off. With the anchor at (2, 0, 0) from the centre and a force of
        // (0, 10, 0), that part is (0, 0, 20); a reported (0, 0, 25) leaves 5 about the anchor.
        const btVector3 aboutAnchor =
            torque - (anchor - body.getWorldTransform().getOrigin()).cross(force);
        st.force = FromBt(force);
        st.torque = FromBt(aboutAnchor);
        // An infinite threshold is never exceeded, so it makes the joint unbreakable.
        if (st.force.magnitude() > j->breakForce || st.torque.magnitude() > j->breakTorque) {
            detail::DestroyConstraint(*this, st);
            // Without this flag the next UpdateJoints would find no constraint and build a new
            // one.
            st.broken = true;
            broken.emplace_back(j);
        }
    }
    for (auto& ref : broken) {
        ConfigurableJoint* j = ref.get();
        if (!j) continue;
        const float breakForce = j->breakForce;
        GameObject* go = j->gameObject();
        Ref<GameObject> guard(go);
        // A callback may destroy the object or change its components, so the guard and the size
        // are read anew on each turn.
        for (std::size_t i = 0; guard && i < go->components().size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(go->components()[i].get());
            if (b && b->isActiveAndEnabled()) b->OnJointBreak(breakForce);
        }
        // The callback may already have destroyed the joint.
        if (ref) Object::Destroy(ref.get());
    }
}

}  // namespace engine
