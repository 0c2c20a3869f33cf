/*
 * Holds a body's settings in plain fields and passes them on to a Bullet body while one exists.
 * Enabling asks the physics world to build that body and disabling asks it to take it away; in
 * between, setters store the value first and then have the world apply it. Without a body, setters
 * still store values, getters answer from the stored fields or the Transform, and forces are
 * dropped. Pose reads choose between the Transform and Bullet by comparing pose versions, so a
 * Transform moved since the last sync wins over the older body pose.
 */
#include "engine/physics/Rigidbody.h"

#include "PhysicsWorldImpl.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (world_ && state_ && state_->body) world_->impl().RemoveBody(this);
}

// The state can outlive its body, since OnEnable reuses an existing one, so both pointers are
// tested. Methods below rely on this check before they touch state_->body or world_.
bool Rigidbody::Simulated() const {
    return state_ && state_->body;
}

// Has the world flush its outstanding work first, so that computed mass values and the body's
// transform aren't read too early. Does nothing without a body.
void Rigidbody::Refresh() const {
    if (Simulated()) world_->impl().Flush();
}

// True when the Transform has changed since the version noted in state_. Bullet's transform is
// then out of date, and position(), rotation() and worldCenterOfMass() read the Transform instead.
bool Rigidbody::PosePending() const {
    return Simulated() && transform()->poseVersion() != state_->poseVersion;
}

// Callers return on false before changing anything, so a NaN or infinity leaves the earlier value
// in place. It also copes with a missing game object, which then shows as "?" in the log.
bool Rigidbody::CheckFinite(const Vector3& v, const char* what) const {
    if (detail::IsFinite(v)) return true;
    Debug::LogError(std::string("Rigidbody.") + what + " dropped a non-finite value on " +
                    (gameObject() ? gameObject()->name : std::string("?")));
    return false;
}

// The world is looked up only while none is known, so a body enabled again returns to the same
// one. With no world it logs an error and stays without a body, and a second call while simulated
// changes nothing.
void Rigidbody::OnEnable() {
    if (!world_) world_ = PhysicsWorld::Current();
    if (!world_) {
        Debug::LogError("Rigidbody on " + gameObject()->name + " has no world to live in");
        return;
    }
    if (Simulated()) return;
    if (!state_) state_ = std::make_unique<detail::BodyState>();
    world_->impl().AddBody(this);
}

void Rigidbody::OnDisable() {
    if (world_ && Simulated()) world_->impl().RemoveBody(this);
}

void Rigidbody::SetMass(float kg) {
    // Written as a negated comparison because NaN fails every comparison and so is rejected too;
    // infinity passes that test and needs the second one.
    if (!(kg > 0.0f) || !std::isfinite(kg)) {
        Debug::LogError("Rigidbody mass must be positive and finite; ignored on " +
                        gameObject()->name);
        return;
    }
    mass_ = kg;
    if (Simulated()) world_->impl().ApplyMassProperties(this);
}

void Rigidbody::SetDrag(float drag) {
    if (!(drag >= 0.0f)) {
        Debug::LogError("Rigidbody drag must be zero or positive; ignored on " +
                        gameObject()->name);
        return;
    }
    drag_ = drag;
    // Bullet isn't given the new drag here. Resetting dampingDt to -1, which no time step can
    // equal, marks the damping held in the state as out of date.
    if (state_) state_->dampingDt = -1.0f;
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!(drag >= 0.0f)) {
        Debug::LogError("Rigidbody angularDrag must be zero or positive; ignored on " +
                        gameObject()->name);
        return;
    }
    angularDrag_ = drag;
    if (state_) state_->dampingDt = -1.0f;
}

Vector3 Rigidbody::velocity() const {
    return Simulated() ? FromBt(state_->body->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!CheckFinite(velocity, "velocity")) return;
    if (!Simulated()) {
        pendingVelocity_ = velocity;
        return;
    }
    state_->body->setLinearVelocity(ToBt(velocity));
    // Bullet doesn't move a sleeping body, so a new velocity has to wake it. A zero velocity
    // leaves a sleeping body asleep.
    if (velocity.sqrMagnitude() > 0.0f) state_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return Simulated() ? FromBt(state_->body->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (!CheckFinite(angularVelocity, "angularVelocity")) return;
    Vector3 w = angularVelocity;
    const float limit = maxAngularVelocity();
    // Shortens the vector but keeps its axis: with a limit of 7, (0, 14, 0) becomes (0, 7, 0).
    // Squared lengths are compared, so the root is needed only when clamping. The pending value is
    // clamped as well.
    if (w.sqrMagnitude() > limit * limit) w = w.normalized() * limit;
    if (!Simulated()) {
        pendingAngularVelocity_ = w;
        return;
    }
    state_->body->setAngularVelocity(ToBt(w));
    if (w.sqrMagnitude() > 0.0f) state_->body->activate(true);
}

Vector3 Rigidbody::centerOfMass() const {
    Refresh();
    if (customCenterOfMass_ || !Simulated()) return centerOfMass_;
    return state_->autoCenterOfMass;
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    if (!CheckFinite(local, "centerOfMass")) return;
    // The shortcut holds only if a custom centre is already set. Passing a value equal to the
    // computed centre must still go through, as it fixes the centre from then on.
    if (customCenterOfMass_ && (centerOfMass_ - local).sqrMagnitude() == 0.0f) return;
    customCenterOfMass_ = true;
    centerOfMass_ = local;
    if (Simulated()) world_->impl().ApplyMassProperties(this);
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
    centerOfMass_ = Vector3::zero();
    if (Simulated()) world_->impl().ApplyMassProperties(this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    Refresh();
    if (!Simulated()) return transform()->TransformPoint(centerOfMass_);
    // The body hasn't followed the Transform yet, so the centre is worked out from the Transform's
    // pose.
    if (PosePending()) return transform()->position() + transform()->rotation() * centerOfMass();
    // Bullet places a rigid body's origin at its centre of mass, so no offset is added.
    return FromBt(state_->body->getWorldTransform().getOrigin());
}

Vector3 Rigidbody::inertiaTensor() const {
    Refresh();
    if (customInertia_ || !Simulated()) return inertiaTensor_;
    return state_->autoInertia;
}

void Rigidbody::SetInertiaTensor(const Vector3& tensor) {
    if (!CheckFinite(tensor, "inertiaTensor")) return;
    if (!(tensor.x > 0.0f && tensor.y > 0.0f && tensor.z > 0.0f)) {
        Debug::LogError("Rigidbody inertiaTensor must be positive on every axis; ignored on " +
                        gameObject()->name);
        return;
    }
    // Must run before customInertia_ is set: from then on the getter returns the stored rotation,
    // and the computed one that belongs with the body would be lost.
    if (!customInertia_) inertiaRotation_ = inertiaTensorRotation();
    customInertia_ = true;
    inertiaTensor_ = tensor;
    if (Simulated()) world_->impl().ApplyMassProperties(this);
}

Quaternion Rigidbody::inertiaTensorRotation() const {
    Refresh();
    if (customInertia_ || !Simulated()) return inertiaRotation_;
    return state_->autoInertiaRotation;
}

void Rigidbody::SetInertiaTensorRotation(const Quaternion& rotation) {
    if (!detail::IsFinite(rotation)) {
        Debug::LogError("Rigidbody.inertiaTensorRotation dropped a non-finite value on " +
                        gameObject()->name);
        return;
    }
    // The mirror of the step in SetInertiaTensor: takes over the computed tensor while the getter
    // still returns it, so setting only the rotation keeps the moments.
    if (!customInertia_) inertiaTensor_ = inertiaTensor();
    customInertia_ = true;
    inertiaRotation_ = rotation.normalized();
    if (Simulated()) world_->impl().ApplyMassProperties(this);
}

void Rigidbody::ResetInertiaTensor() {
    customInertia_ = false;
    inertiaTensor_ = Vector3::one();
    inertiaRotation_ = Quaternion::identity();
    if (Simulated()) world_->impl().ApplyMassProperties(this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (Simulated()) world_->impl().ApplyBodyFlags(this);
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    if (Simulated()) {
        world_->impl().ApplyBodyFlags(this);
        // A sleeping body would otherwise hang where it is after gravity is switched on.
        state_->body->activate(true);
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (Simulated()) world_->impl().ApplyBodyFlags(this);
}

// Clears the FreezeRotation bits and sets them again only when asked, so position constraints
// survive either way.
void Rigidbody::SetFreezeRotation(bool freeze) {
    const int others =
        static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
    SetConstraints(static_cast<RigidbodyConstraints>(
        others | (freeze ? static_cast<int>(RigidbodyConstraints::FreezeRotation) : 0)));
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation interpolation) {
    interpolation_ = interpolation;
}

// A negative stored value means none was set. The limit then comes from the body's own world, next
// from the current world, and last from the constant 7. Zero is a real limit and makes
// SetAngularVelocity store no spin.
float Rigidbody::maxAngularVelocity() const {
    if (maxAngularVelocity_ >= 0.0f) return maxAngularVelocity_;
    if (world_) return world_->defaultMaxAngularVelocity();
    PhysicsWorld* current = PhysicsWorld::Current();
    return current ? current->defaultMaxAngularVelocity() : 7.0f;
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    if (!(radiansPerSecond >= 0.0f)) {
        Debug::LogError("Rigidbody maxAngularVelocity must be zero or positive; ignored on " +
                        gameObject()->name);
        return;
    }
    // A spin already above the new limit isn't cut here; SetAngularVelocity applies the limit at
    // its next call.
    maxAngularVelocity_ = radiansPerSecond;
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (detectCollisions_ == detect) return;
    detectCollisions_ = detect;
    if (Simulated()) {
        // Pairs are tested again; a pair dropped by the broadphase comes back when re-added.
        world_->impl().ReAddBody(this);
        // Triggers are listed apart from the body, so they are marked for an update of their own.
        for (Collider* c : state_->triggers) world_->impl().MarkDirty(c);
    }
}

Vector3 Rigidbody::position() const {
    if (!Simulated() || PosePending()) return transform()->position();
    // The body's frame sits at the centre of mass; the inverse of comFrame leads back to the
    // object's origin. With no rotation, a centre at (0, 1, 0) and a body origin of (5, 3, 0), the
    // result is (5, 2, 0).
    return FromBt((state_->body->getWorldTransform() * state_->comFrame.inverse()).getOrigin());
}

Quaternion Rigidbody::rotation() const {
    if (!Simulated() || PosePending()) return transform()->rotation();
    return FromBt((state_->body->getWorldTransform() * state_->comFrame.inverse()).getRotation());
}

void Rigidbody::SetPosition(const Vector3& position) {
    if (!CheckFinite(position, "position")) return;
    transform()->SetPosition(position);
    if (Simulated()) {
        world_->impl().PushBodyPose(this, true);
        // Noted after the Transform was written and the pose pushed, so this change doesn't count
        // as pending. Taken earlier, the version would be old and PosePending() would report true.
        state_->poseVersion = transform()->poseVersion();
    }
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    if (!detail::IsFinite(rotation)) {
        Debug::LogError("Rigidbody.rotation dropped a non-finite value on " + gameObject()->name);
        return;
    }
    transform()->SetRotation(rotation);
    if (Simulated()) {
        world_->impl().PushBodyPose(this, true);
        state_->poseVersion = transform()->poseVersion();
    }
}

// With a body this only records a target and clears posesInSync, so position() doesn't change yet
// and a later call replaces the target. Without a body the Transform moves at once.
void Rigidbody::MovePosition(const Vector3& position) {
    if (!CheckFinite(position, "MovePosition")) return;
    if (!Simulated()) {
        transform()->SetPosition(position);
        return;
    }
    state_->hasMovePosition = true;
    state_->world->posesInSync = false;
    state_->movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!detail::IsFinite(rotation)) {
        Debug::LogError("Rigidbody.MoveRotation dropped a non-finite value on " +
                        gameObject()->name);
        return;
    }
    if (!Simulated()) {
        transform()->SetRotation(rotation);
        return;
    }
    state_->hasMoveRotation = true;
    state_->world->posesInSync = false;
    state_->moveRotation = rotation;
}

// Force and Acceleration add to the force Bullet integrates over the step, while the other modes
// change the velocity at once. The acceleration-like modes are multiplied by the mass, which
// Bullet divides out again: VelocityChange of 2 on 1000 kg is an impulse of 2000 and adds 2 m/s.
// Kinematic bodies and those without a Bullet body ignore the call; nothing is kept for later.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!CheckFinite(force, "AddForce")) return;
    if (!Simulated() || isKinematic_) return;
    btRigidBody* body = state_->body.get();
    const bool byMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // A huge finite value times the mass can still overflow.
    const Vector3 applied = byMass ? force * mass_ : force;
    if (!CheckFinite(applied, "AddForce")) return;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body->applyCentralForce(ToBt(applied));
    } else {
        body->applyCentralImpulse(ToBt(applied));
    }
    if (force.sqrMagnitude() > 0.0f) body->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    if (!CheckFinite(force, "AddRelativeForce")) return;
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!CheckFinite(torque, "AddTorque")) return;
    if (!Simulated() || isKinematic_) return;
    // The inertia read below must reflect changes still waiting in the world.
    Refresh();
    btRigidBody* body = state_->body.get();
    // Acceleration and velocity change ignore the mass: they go through the inertia.
    auto throughInertia = [&](const Vector3& v) {
        const btMatrix3x3& basis = body->getWorldTransform().getBasis();
        const btVector3 inv = body->getInvInertiaDiagLocal();
        const btVector3 diag(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                             inv.z() > 0 ? 1 / inv.z() : 0);
        // Turns the vector into the body's axes, multiplies by the inertia and turns it back. An
        // inverse inertia of 0.5 gives 2, so an acceleration of 3 about that axis becomes a torque
        // of 6. An axis with zero inverse inertia can't turn and yields 0 instead of a division by
        // zero.
        return basis.scaled(diag) * basis.transpose() * ToBt(v);
    };
    const bool byInertia = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const btVector3 applied = byInertia ? throughInertia(torque) : ToBt(torque);
    if (!CheckFinite(FromBt(applied), "AddTorque")) return;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body->applyTorque(applied);
    } else {
        body->applyTorqueImpulse(applied);
    }
    if (torque.sqrMagnitude() > 0.0f) body->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    if (!CheckFinite(torque, "AddRelativeTorque")) return;
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!CheckFinite(force, "AddForceAtPosition") || !CheckFinite(position, "AddForceAtPosition"))
        return;
    if (!Simulated() || isKinematic_) return;
    btRigidBody* body = state_->body.get();
    // Bullet expects the offset from the centre of mass in world axes, not a world point. A force
    // applied right at the centre has a zero arm and causes no spin.
    const Vector3 arm = position - worldCenterOfMass();
    const bool byMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Only the mass is cancelled in the acceleration-like modes; the resulting spin still depends
    // on the inertia.
    const Vector3 applied = byMass ? force * mass_ : force;
    // The torque the force implies must stay finite too.
    if (!CheckFinite(applied, "AddForceAtPosition") ||
        !CheckFinite(Vector3::Cross(arm, applied), "AddForceAtPosition"))
        return;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body->applyForce(ToBt(applied), ToBt(arm));
    } else {
        body->applyImpulse(ToBt(applied), ToBt(arm));
    }
    if (force.sqrMagnitude() > 0.0f) body->activate(true);
}

// Linear velocity plus spin crossed with the offset from the centre of mass. Moving at (10, 0, 0)
// and spinning at (0, 2, 0), a point at offset (0, 0, 1) has velocity (12, 0, 0). Without a body
// the pending velocities give the answer the same way.
Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!Simulated())
        return pendingVelocity_ +
               Vector3::Cross(pendingAngularVelocity_, worldPoint - worldCenterOfMass());
    const btRigidBody* body = state_->body.get();
    return FromBt(body->getVelocityInLocalPoint(ToBt(worldPoint - worldCenterOfMass())));
}

Vector3 Rigidbody::GetRelativePointVelocity(const Vector3& localPoint) const {
    return GetPointVelocity(transform()->TransformPoint(localPoint));
}

void Rigidbody::Sleep() {
    if (!Simulated() || isKinematic_) return;
    btRigidBody* body = state_->body.get();
    // Cleared so that the old motion doesn't resume when the body wakes.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    // The forced call takes effect even if the body is in a state that disables deactivation,
    // where Bullet's ordinary setter is ignored.
    body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (Simulated()) state_->body->activate(true);
}

// Kinematic bodies and those without a Bullet body report false, in line with Sleep(), which
// ignores them.
bool Rigidbody::IsSleeping() const {
    return Simulated() && !isKinematic_ && !state_->body->isActive();
}

}  // namespace engine
